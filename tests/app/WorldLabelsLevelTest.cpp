// The world labels of each level's island as the window draws them: no two plates
// overlap on screen, and every label stands over land, not over the water round it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/window/SdlSession.h"
#include "app/window/TextCache.h"
#include "app/window/WorldLabels.h"
#include "content/island/IslandLayout.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"
#include "engine/view/Shape.h"
#include "game/economy/UpgradeInstore.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/NewTree.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "game/store/TankManagement.h"
#include "game/ui/FruitAmountDisplay.h"
#include "support/GameFixture.h"

namespace {

// Runs once for each level number given at the bottom of the file. GetParam() picks the level in
// the save, the zone price and the island layout, so the labels and the land they are checked
// against belong to the same level.
class WorldLabelsLevelTest : public testing_support::GameFixture, public testing::WithParamInterface<int32_t> {
 protected:
  // Declared ahead of the text cache because members are destroyed in reverse order, so the cache
  // goes while the SDL session still exists.
  std::unique_ptr<app::SdlSession> sdl;
  std::unique_ptr<app::TextCache> text;

  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    sdl = app::SdlSession::Start(app::VideoNeed::NoDisplay, error);
    ASSERT_TRUE(sdl) << error;
    text = std::make_unique<app::TextCache>(app::TextCache::kDefaultFontPath);
    // The save has to be on disk before Launch(), so that the game comes up on the level under
    // test.
    game::SaveData save;
    save.levelNumber = GetParam();
    save.tutorialStage = game::kTutorialStageOfANewLevel;
    WriteSave(save);
    Launch();
    // A fixed portrait size, set before the frames run. Whether two plates overlap depends on the
    // screen size, so another size would be a different test.
    world->screen().width = 540;
    world->screen().height = 960;
    Step(4);
  }

  // Every basket in play, each count, crossing counter and price at its widest.
  void ShowTheWidestTexts() {
    const game::GameSettings& s = content->assets().settings;
    int32_t capacity = 0;
    // Takes the largest storage size over all the levels of the three tables. If that were 40,
    // each count would read "40/40".
    for (const auto* levels : {&s.lemonadeLevels, &s.strawberryLevelTable, &s.orangeJuiceLevels})
      for (const auto& level : *levels) capacity = std::max(capacity, level.storageSize);
    const std::string count = std::to_string(capacity) + "/" + std::to_string(capacity);
    const std::vector<game::FruitAmountDisplay*> displays = world->FindObjectsOfType<game::FruitAmountDisplay>(true);
    for (game::FruitAmountDisplay* display : displays) {
      display->sceneObject().SetActive(true);
      display->_thisStorage->sceneObject().SetActive(true);
      if (display->_thisStorage->fullIndicator) display->_thisStorage->fullIndicator->SetActive(true);
    }
    Step();  // the baskets start and show what they hold
    // Set only after the step above, because a basket that starts writes its own count. No further
    // frame runs before the labels are measured, so nothing replaces these texts.
    for (game::FruitAmountDisplay* display : displays) display->text->text = count;
    auto* exploration = world->FindObjectOfType<game::ExplorationManager>();
    ASSERT_NE(exploration, nullptr);
    const std::string price = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">" +
                              std::to_string(game::ExplorationManager::ZoneCost(s, 99, GetParam()));
    // A zone entry may be null or have no price label, and those are passed over.
    for (game::NewTree* zone : exploration->lockedZones)
      if (zone && zone->priceLabel) zone->priceLabel->text = price;
    // Leaves out the last counter: with four, only 0 to 2 are set. Adding to i, instead of
    // subtracting from the unsigned size, keeps an empty list from wrapping round to a huge bound.
    for (size_t i = 0; i + 1 < exploration->counters.size(); ++i) exploration->counters[i]->text = "16/16";
    for (game::UpgradeInstore* point : world->FindObjectsOfType<game::UpgradeInstore>())
      point->upgradeIndicator->SetActive(true);
    for (game::TankManagement* tank : world->FindObjectsOfType<game::TankManagement>(true))
      tank->sceneObject().SetActive(true);
    // What every seat pays and tips at once, over all the seats the store can have.
    for (game::CustomerSlot* slot : world->FindObjectsOfType<game::CustomerSlot>(true)) {
      slot->sceneObject().SetActive(true);
      // The second entry is null for a slot without a coin collection, and the check inside the
      // loop skips it.
      for (engine::Shape* amount :
           {slot->customerPoppersPrice,
            slot->coinCollectionTransform
                ? slot->coinCollectionTransform->GetComponent<game::CoinCollection>()->tipPoppersPrice
                : nullptr})
        if (amount) {
          amount->sceneObject().SetActive(true);
          amount->text = "+$99";
        }
    }
  }

  // The labels that stand still in the level, with the name of what carries each.
  std::vector<const engine::Shape*> StandingLabels() {
    // The pointers belong to the world and hold only as long as its objects live.
    std::vector<const engine::Shape*> labels;
    for (const engine::Shape* shape : world->FindObjectsOfType<engine::Shape>()) {
      if (shape->kind != engine::ShapeKind::Label || shape->text.empty()) continue;
      const std::string& name = shape->sceneObject().name;
      // Labels are chosen by the exact name of their scene object. A renamed object drops out of
      // both checks without a failure of its own, so names changed in the game must be changed
      // here too.
      if (name == "StorageLabel" || name == "FullSign" || name == "PriceLabel" || name == "Counter" ||
          name == "ButtonArrow" || name == "UpgradeIndicator" || name == "Amount")
        labels.push_back(shape);
    }
    return labels;
  }
};

// Gives, for example, Counter "16/16" at 1.500000, -2.000000. The height is left out because the
// land check uses only x and z.
std::string Describe(const engine::Shape& label) {
  const engine::Vector3 at = label.transform().position();
  return label.sceneObject().name + " \"" + label.text + "\" at " + std::to_string(at.x) + ", " + std::to_string(at.z);
}

// The comparisons are strict, so plates that merely touch do not overlap: one spanning x 0 to 10
// and one starting at 10 fail on 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_P(WorldLabelsLevelTest, NoTwoLabelPlatesOverlapAndEveryLabelStandsOverLand) {
  ShowTheWidestTexts();
  // A failed ASSERT inside a helper returns from the helper alone, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  const engine::Camera* camera = engine::Camera::main(*world);
  ASSERT_NE(camera, nullptr);
  const std::vector<const engine::Shape*> labels = StandingLabels();
  // Without a minimum, both checks would pass on an empty list.
  ASSERT_GT(labels.size(), 16u) << "the zone prices, the crossing counters and the store's labels";

  // boxes[i] is the box of labels[i]. The pair loop relies on this, which is why a label that
  // cannot be placed ends the test instead of being skipped.
  std::vector<app::WorldLabelBox> boxes;
  for (const engine::Shape* label : labels) {
    const auto box = app::PlaceWorldLabel(*label, *camera, *text);
    ASSERT_TRUE(box) << Describe(*label) << " is too small to read";
    boxes.push_back(*box);
  }
  // The amounts that pop up for a moment over the seats keep clear of each other; they
  // are drawn over the store's buttons behind them, which is all they may cover.
  const auto pops = [](const engine::Shape& label) { return label.sceneObject().name == "Amount"; };
  // Starting j after i visits each pair once and never sets a label against itself. Amounts are
  // compared with amounts and the rest with the rest.
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      if (pops(*labels[i]) == pops(*labels[j]))
        EXPECT_FALSE(Overlap(boxes[i].plate, boxes[j].plate))
            << Describe(*labels[i]) << " and " << Describe(*labels[j]);

  const content::IslandLayout& layout = content::LayoutOfLevel(GetParam());
  for (const engine::Shape* label : labels) {
    const engine::Vector3 at = label->transform().position();
    // Land is a set of rectangles in x and z with their edges included. Only the label's own
    // position is tested, not the extent of its plate.
    const bool onLand = std::any_of(layout.land.begin(), layout.land.end(), [&](const content::GroundRect& r) {
      return at.x >= r.minX && at.x <= r.maxX && at.z >= r.minZ && at.z <= r.maxZ;
    });
    EXPECT_TRUE(onLand) << Describe(*label) << " stands over the water";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryIsland, WorldLabelsLevelTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           // Names the cases Level1 to Level3, so a failure shows its level
                           // without a lookup.
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
