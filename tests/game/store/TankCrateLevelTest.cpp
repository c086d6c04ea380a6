#include "content/ObjectNames.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "support/AdjustedLevel.h"
#include "support/PointerDriver.h"

using game::AvailableBeverages;

namespace {

// The first level with its first bridge after three zones, played by a player with
// coins enough for every zone.
class TankCrateLevelTest : public testing_support::AdjustedLevel {
 protected:
  game::PlayerMovementCoordinator* player() { return world->FindObjectOfType<game::PlayerMovementCoordinator>(); }

  void BootRich() {
    adjust = [](engine::World& w) { w.FindObjectOfType<game::ExplorationManager>()->neededTreeZoneForBridge = {3, 7}; };
    game::SaveData rich;
    rich.coin = 5000;
    BootWith(rich);
  }
  void TapExitControl() {
    engine::SceneObject* exit = world->Find(content::names::kExitStoreButton);
    ASSERT_NE(exit, nullptr);
    const engine::Rect button = exit->GetComponent<engine::RectTransform>()->screenRect();
    testing_support::PointerDriver(*world, dt).Tap({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
  }
  void OpenZones(size_t count) {
    size_t opened = 0;
    for (size_t i = 0; i < manager()->lockedZones.size() && opened < count; ++i) {
      if (!zone(i).treeToSpawn->CompareTag("Tree")) continue;
      RestOn(zone(i));
      ASSERT_TRUE(zone(i).isUnlocked()) << "zone " << i;
      ++opened;
    }
  }
  // A tap where the crate shows on screen, as the player's finger would give it.
  void TapCrate(const engine::SceneObject& crate) {
    testing_support::PointerDriver finger(*world, dt);
    const auto at = finger.ScreenPointOf(crate.transform().position());
    ASSERT_TRUE(at.has_value());
    const engine::Screen& screen = world->screen();
    ASSERT_TRUE(at->x >= 0 && at->y >= 0 && at->x < screen.width && at->y < screen.height)
        << "the crate is in view at " << at->x << ", " << at->y;
    finger.Tap(*at);
  }
};

TEST_F(TankCrateLevelTest, ACrateFirstShownWhileThePlayerIsOutdoorsOpensOnlyOnceThePlayerIsBackInside) {
  BootRich();
  TapExitControl();
  ASSERT_FALSE(player()->PlayerInside());
  OpenZones(3);
  game::TankManagement* strawberry = tank(AvailableBeverages::Strawberry);
  ASSERT_TRUE(strawberry->isCrated()) << "the bridge brought the tank in its crate";
  engine::SceneObject* crate = strawberry->crate;
  ASSERT_TRUE(crate->activeInHierarchy());

  StepSeconds(6.0);  // the view of the new bridge is over and the camera follows the player again
  TapCrate(*crate);
  ASSERT_TRUE(strawberry->isCrated()) << "the crate cannot be opened through the store's roof";

  player()->CanGetInside();
  player()->GetInside();
  ASSERT_TRUE(player()->PlayerInside());
  StepSeconds(2.0);  // the camera is in the store
  TapCrate(*crate);
  EXPECT_FALSE(strawberry->isCrated()) << "from inside the crate opens";
}

}  // namespace
