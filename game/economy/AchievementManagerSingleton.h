#pragma once
// The player's lifetime counters for the level: fruit stored and beverages sold
// per fruit kind, customers that came, coins made and spent, fruit thrown away.
// Each count changes its own field of the player's record. One per level scene,
// reached through Instance(); it counts the facts the game's events report.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/AchievementSettings.h"
#include "game/core/GameEvent.h"
#include "game/core/SaveData.h"

namespace game {


class AchievementManagerSingleton : public engine::Component {
 public:
  // The tables of reach values and prizes; nothing compares the counters with them yet.
  const AchievementSettings* achievementSettings = nullptr;

  // The instance of the loaded level scene (the last one created), or nullptr.
  static AchievementManagerSingleton* Instance(engine::World& world);

  void Awake() override;
  void Start() override;
  // Counts what the game's events report, while this is the level's instance.
  void OnEnable() override;
  void OnDisable() override;

  // Loads every counter from the save record, in the record's pairs: collected and
  // sold for each fruit kind in turn, then customers, money made, money spent and
  // fruit thrown away.
  void SetAchievementsValue(int32_t fruitCollected0, int32_t juiceSold0, int32_t fruitCollected1, int32_t juiceSold1,
                            int32_t fruitCollected2, int32_t juiceSold2, int32_t customerCame, int32_t moneyMade,
                            int32_t moneySpend, int32_t fruitTrashed);

  // Each adds to its counter and writes it to the save file. A fruit index is an
  // AvailableBeverages value; one outside 0..2 is refused with a warning.
  void TotalFruitCollected(int32_t fruitIndex);
  void TotalFruitJuiceSold(int32_t fruitIndex);
  void TotalCustomerCame();
  void TotalMoneyMade(int32_t coin);
  void TotalMoneySpend(int32_t coin);
  void TotalTrashedFruit();

  const std::array<int32_t, kFruitKindCount>& totalFruitCollected() const { return _totalFruitCollected; }
  const std::array<int32_t, kFruitKindCount>& totalFruitJuiceSold() const { return _totalFruitJuiceSold; }
  int32_t totalCustomerCame() const { return _totalCustomerCame; }
  int32_t totalMoneyMade() const { return _totalMoneyMade; }
  int32_t totalMoneySpend() const { return _totalMoneySpend; }
  int32_t totalFruitTrashed() const { return _totalFruitTrashed; }

 private:
  // Re-reads the file, lets `change` set the counter's field, writes the record back.
  template <class Change>
  void Record(Change change);
  bool FruitIndexOk(int32_t fruitIndex, const char* what);

  std::array<int32_t, kFruitKindCount> _totalFruitCollected{};
  std::array<int32_t, kFruitKindCount> _totalFruitJuiceSold{};
  int32_t _totalCustomerCame = 0;
  int32_t _totalMoneyMade = 0;
  int32_t _totalMoneySpend = 0;
  int32_t _totalFruitTrashed = 0;

  EventSubscriptions _events;  // while enabled
};

}  // namespace game
