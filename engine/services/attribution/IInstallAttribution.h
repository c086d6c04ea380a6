#pragma once
// What the game asks of the install attribution service: an instance for the API
// key, the store the app comes from, and connecting (at start-up and on every
// return from the background). NullInstallAttribution is the do-nothing default,
// LocalInstallAttribution the local backend.

#include <string_view>

namespace engine {

enum class AppStoreType { Unset, GooglePlay, Amazon, Other };

std::string_view ToString(AppStoreType store);

class IInstallAttribution {
 public:
  IInstallAttribution() = default;
  virtual ~IInstallAttribution() = default;
  IInstallAttribution(const IInstallAttribution&) = delete;
  IInstallAttribution& operator=(const IInstallAttribution&) = delete;

  // Selects the instance for this key (made on first use) and returns it for the calls that follow.
  virtual IInstallAttribution& GetInstance(std::string_view apiKey) = 0;
  virtual void SetAppStoreType(AppStoreType store) = 0;
  virtual void Connect() = 0;
};

}  // namespace engine
