#pragma once
// Revenue attribution that reports nothing: the default until a backend is installed.

#include "engine/services/attribution/IRevenueAttribution.h"

namespace engine {

class NullRevenueAttribution final : public IRevenueAttribution {
 public:
  void Start() override {}
  void SendEvent(std::string_view, const std::map<std::string, std::string>&) override {}
};

}  // namespace engine
