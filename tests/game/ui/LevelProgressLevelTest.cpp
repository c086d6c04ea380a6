// The level label's slider in the real level: how far the island has opened
// towards the dock, a step for each locked zone and the last for the dock.

#include "engine/ui/Slider.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/UIManager.h"
#include "support/AdjustedLevel.h"
#include "support/EverythingDoneSave.h"

namespace {

class LevelProgressLevelTest : public testing_support::AdjustedLevel {
 protected:
  const engine::Slider* Slider() {
    const auto* ui = world->FindObjectOfType<game::UIManager>();
    return ui && ui->levelProgressUI ? ui->levelProgressUI->slider : nullptr;
  }
  float Steps() { return static_cast<float>(manager()->lockedZones.size() + 1); }
};

TEST_F(LevelProgressLevelTest, TheSliderStartsAtTheSavedZonesAndGrowsWithEachZoneOpenedInPlay) {
  game::SaveData save;
  save.coin = 5000;
  save.zonesOpened[0] = save.zonesOpened[1] = true;
  BootWith(save);
  ASSERT_NE(Slider(), nullptr) << "the top bar shows the level's progress";
  EXPECT_FLOAT_EQ(Slider()->value(), 2.0f / Steps());
  RestOn(zone(2));
  ASSERT_TRUE(zone(2).isUnlocked());
  EXPECT_FLOAT_EQ(Slider()->value(), 3.0f / Steps());
  Restart();
  Boot();
  EXPECT_FLOAT_EQ(Slider()->value(), 3.0f / Steps()) << "as saved";
}

TEST_F(LevelProgressLevelTest, AFreshLevelStartsEmptyAndAnOpenDockFillsIt) {
  BootWith({});
  ASSERT_NE(Slider(), nullptr);
  EXPECT_FLOAT_EQ(Slider()->value(), 0.0f);
  Restart();
  WriteSave(testing_support::EverythingDoneSave());
  Boot();
  ASSERT_TRUE(manager()->isDockOpen());
  EXPECT_FLOAT_EQ(Slider()->value(), 1.0f);
}

}  // namespace
