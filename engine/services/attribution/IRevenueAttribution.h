#pragma once
// What the game asks of the revenue attribution service: start it, then send named
// events with text values (the advertising revenue of each impression).
// NullRevenueAttribution is the do-nothing default, LocalRevenueAttribution the
// local backend.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class IRevenueAttribution {
 public:
  IRevenueAttribution() = default;
  virtual ~IRevenueAttribution() = default;
  IRevenueAttribution(const IRevenueAttribution&) = delete;
  IRevenueAttribution& operator=(const IRevenueAttribution&) = delete;

  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace engine
