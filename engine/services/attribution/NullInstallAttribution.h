#pragma once
// Install attribution that reports nothing: the default until a backend is installed.

#include "engine/services/attribution/IInstallAttribution.h"

namespace engine {

class NullInstallAttribution final : public IInstallAttribution {
 public:
  IInstallAttribution& GetInstance(std::string_view) override { return *this; }
  void SetAppStoreType(AppStoreType) override {}
  void Connect() override {}
};

}  // namespace engine
