#pragma once
// What the upgrade display tells an in-store upgrade point after every refresh:
// whether its next step can be bought with coins now.

namespace game {

class IInstoreUpgradable {
 public:
  virtual ~IInstoreUpgradable() = default;
  virtual void OpenUpgradable() = 0;
  virtual void CloseUpgradable() = 0;
};

}  // namespace game
