#pragma once
// One paid ad impression as the mediation reports it: the revenue (when the network
// disclosed one) and where it was earned. allData is the raw record as JSON text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct ImpressionData {
  std::string auctionId;
  std::string adUnit;
  std::string adNetwork;
  std::string instanceName;
  std::string country;
  std::string placement;
  std::optional<double> revenue;  // USD; double so the 1e-5 threshold and five decimals hold
  std::string precision;

  nlohmann::json ToJson() const {
    nlohmann::json j{{"auctionId", auctionId},       {"adUnit", adUnit},   {"adNetwork", adNetwork},
                     {"instanceName", instanceName}, {"country", country}, {"placement", placement},
                     {"precision", precision}};
    j["revenue"] = revenue ? nlohmann::json(*revenue) : nlohmann::json(nullptr);
    return j;
  }
  std::string allData() const { return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
  std::string ToString() const {
    return "ImpressionData{auctionId: " + auctionId + ", adUnit: " + adUnit + ", adNetwork: " + adNetwork +
           ", instanceName: " + instanceName + ", country: " + country + ", placement: " + placement +
           ", revenue: " + (revenue ? std::to_string(*revenue) : std::string("none")) + ", precision: " + precision +
           "}";
  }
};

}  // namespace engine
