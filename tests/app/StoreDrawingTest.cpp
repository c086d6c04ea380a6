// The window's pictures of the store and the island: the tank behind the counter
// shows its juice, in the beverage's colour, over the floor it stands on; a
// customer's order bubble shows the cup of what they asked for; the character is
// never hidden behind what stands in front of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Picture.h"
#include "ShippedGameOptions.h"
#include "OffscreenGame.h"
#include "app/GameRuntime.h"
#include "app/window/SdlSession.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"
#include "game/core/SaveData.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/view/Shape.h"
#include "game/store/CustomerMovement.h"
#include "game/store/TankManagement.h"
#include "support/TestWorld.h"

namespace {

using testing_support::Picture;

class StoreDrawingTest : public testing_support::OffscreenGame {
 protected:
  // Past the tutorial, so the lemonade tank stands open from the start.
  void BeforeBoot(const std::string& data) override {
    std::filesystem::create_directories(data + "/Saves");
    game::SaveData past;
    past.tutorialStage = game::kTutorialStageOfANewLevel;
    engine::FileSystem::WriteAllText(data + "/Saves//app_data.dat", past.ToJson());
  }

  // Lemonade is yellow at the world point: much red and green, little blue.
  void ExpectLemonadeYellowAt(const Picture& picture, engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main(runtime->world());
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(s.x);
    const int y = picture.height - 1 - static_cast<int>(s.y);
    ASSERT_TRUE(x >= 0 && x < picture.width && y >= 0 && y < picture.height) << x << ", " << y;
    const auto& px = picture.at(x, y);
    EXPECT_GT(px[0], 120);
    EXPECT_GT(px[1], 100);
    EXPECT_LT(px[2], 100) << "at " << x << ", " << y << ": " << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
  }

  Picture Take(int64_t frames) { return OffscreenGame::Take(frames, 540, 960); }
};

TEST_F(StoreDrawingTest, AFullTankShowsItsJuiceOverTheFloor) {
  Take(360);  // the welcome board that greets the level hangs in front of the tanks for a while
  auto* tank = runtime->world().FindObjectOfType<game::TankManagement>();
  ASSERT_NE(tank, nullptr);
  ASSERT_TRUE(tank->IsTankOpen());
  tank->readyToMakeJuice = tank->maxJuice;
  const Picture picture = Take(2);
  ASSERT_TRUE(picture.loaded());

  // Low on the tank's front, where the floor (a pale tan) behind it lies too.
  ExpectLemonadeYellowAt(picture, tank->transform().position() + engine::Vector3{0.0f, 0.7f, 0.8f});
}

TEST_F(StoreDrawingTest, AnOrderBubbleShowsTheCupOfTheBeverageOrdered) {
  const engine::SceneObject* bubble = nullptr;
  for (int wait = 0; wait < 30 && !bubble; ++wait) {
    Take(30);
    for (const game::CustomerMovement* customer : runtime->world().FindObjectsOfType<game::CustomerMovement>())
      if (customer->orderIndicator && customer->orderIndicator->activeInHierarchy()) bubble = customer->orderIndicator;
  }
  ASSERT_NE(bubble, nullptr) << "the first customer ordered";
  const Picture picture = Take(1);
  ASSERT_TRUE(picture.loaded());

  // The first level serves lemonade only: a yellow cup.
  ExpectLemonadeYellowAt(picture, bubble->transform().position());
}

TEST_F(StoreDrawingTest, TheCharacterShowsThroughATreeCrownThatStandsInFrontOfIt) {
  engine::World& world = runtime->world();
  Take(4);
  world.FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  Take(120);
  auto* player = world.FindObjectOfType<game::JoystickPlayerMovementController>();
  ASSERT_TRUE(player && player->isActiveAndEnabled() && player->body);
  const engine::Shape* crown = nullptr;
  for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>())
    if (shape->sceneObject().name == "Crown") crown = shape;
  ASSERT_NE(crown, nullptr);
  const engine::Camera* camera = engine::Camera::main(world);
  ASSERT_NE(camera, nullptr);

  // Just behind the tree as the camera sees it: the crown covers the character's chest.
  const engine::Vector3 trunk = crown->transform().position();
  const engine::Vector3 forward = camera->transform().forward();
  const engine::Vector3 away{forward.x, 0.0f, forward.z};
  player->body->SetPosition(engine::Vector3{trunk.x, 0.0f, trunk.z} + away.normalized() * 1.2f);
  Take(240);  // the camera settles on the character
  const engine::Vector3 chest = player->transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f};
  const engine::Vector3 at = camera->WorldToScreenPoint(chest);
  const engine::Vector3 crownAt = camera->WorldToScreenPoint(crown->transform().position());
  ASSERT_LT(crownAt.z, at.z) << "the crown stands in front";
  const Picture with = Take(1);

  // The same frame without the character: only what it shows through differs.
  std::vector<std::pair<engine::Shape*, engine::Color>> body;
  for (engine::Shape* part : player->sceneObject().GetComponentsInChildren<engine::Shape>()) {
    body.emplace_back(part, part->color);
    part->color = part->color.WithAlpha(0.0f);
  }
  const Picture without = Take(1);
  for (auto& [part, color] : body) part->color = color;
  ASSERT_TRUE(with.loaded() && without.loaded());
  // Round the chest (the crown's fruit hang in front of some of it).
  const int cx = static_cast<int>(at.x);
  const int cy = with.height - 1 - static_cast<int>(at.y);
  int showing = 0;
  for (int y = cy - 10; y <= cy + 10; ++y) {
    for (int x = cx - 10; x <= cx + 10; ++x) {
      if (x < 0 || y < 0 || x >= with.width || y >= with.height) continue;
      int difference = 0;
      for (int k = 0; k < 3; ++k) difference += std::abs(int(with.at(x, y)[k]) - int(without.at(x, y)[k]));
      if (difference > 30) ++showing;
    }
  }
  EXPECT_GT(showing, 60) << "the character shows through the crown round " << cx << ", " << cy;
}

}  // namespace
