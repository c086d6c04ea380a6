// The window's pictures of the store and the island: the tank behind the counter
// shows its juice, in the beverage's colour, over the floor it stands on; a
// customer's order bubble shows the cup of what they asked for; the character is
// never hidden behind what stands in front of it; a tree casts its shadow.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenGame.h"
#include "Picture.h"
#include "ShippedGameOptions.h"
#include "app/GameRuntime.h"
#include "app/window/SdlSession.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/view/Camera.h"
#include "engine/view/Light.h"
#include "engine/view/Shape.h"
#include "game/core/SaveData.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/player/JoystickPlayerMovementController.h"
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

// Out on the island, the first tree's crown and the character walking.
class IslandDrawingTest : public StoreDrawingTest {
 protected:
  const engine::Shape* crown = nullptr;
  game::JoystickPlayerMovementController* player = nullptr;
  const engine::Camera* camera = nullptr;

  void GoOutside() {
    engine::World& world = runtime->world();
    Take(4);
    world.FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
    Take(120);
    player = world.FindObjectOfType<game::JoystickPlayerMovementController>();
    ASSERT_TRUE(player && player->isActiveAndEnabled() && player->body);
    for (const engine::Shape* shape : world.FindObjectsOfType<engine::Shape>())
      if (shape->sceneObject().name == "Crown") crown = shape;
    ASSERT_NE(crown, nullptr);
    camera = engine::Camera::main(world);
    ASSERT_NE(camera, nullptr);
  }

  // Pixels of `picture` at a world point (y down from the top).
  std::array<uint8_t, 4> At(const Picture& picture, engine::Vector3 world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return picture.at(static_cast<int>(s.x), picture.height - 1 - static_cast<int>(s.y));
  }
};

// Behind the tree as the camera sees it, and under its crown: either way the crown
// covers the character's chest, and the character shows through.
TEST_F(IslandDrawingTest, TheCharacterShowsThroughATreeCrownThatStandsInFrontOfIt) {
  GoOutside();
  struct Case {
    const char* where;
    float along;        // from the trunk along the camera's view, on the ground
    float side = 0.0f;  // and across it
  };
  for (const Case& c : {Case{"behind the tree", 1.2f}, Case{"under the crown", 0.6f, -0.9f}}) {
    SCOPED_TRACE(c.where);
    const engine::Vector3 trunk = crown->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    const engine::Vector3 away{forward.x, 0.0f, forward.z};
    const engine::Vector3 across = engine::Vector3::Cross(engine::Vector3::up(), away).normalized();
    player->body->SetPosition(engine::Vector3{trunk.x, 0.0f, trunk.z} + away.normalized() * c.along + across * c.side);
    Take(240);  // the camera settles on the character
    const engine::Vector3 chest = player->transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f};
    const engine::Vector3 at = camera->WorldToScreenPoint(chest);
    const engine::Vector3 crownAt = camera->WorldToScreenPoint(crown->transform().position());
    ASSERT_LT(crownAt.z, at.z) << "the crown stands in front";
    const float crownPixels =
        (camera->WorldToScreenPoint(crown->transform().position() + engine::Vector3{1.5f, 0.0f, 0.0f}) - crownAt)
            .magnitude();
    ASSERT_LT((engine::Vector2(at.x, at.y) - engine::Vector2(crownAt.x, crownAt.y)).magnitude(), crownPixels)
        << "and covers the chest on screen";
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
}

// The tree casts its shadow on the grass away from the sun: the same grass is darker
// with the tree than in the same frame without it.
TEST_F(IslandDrawingTest, ATreeCastsItsShadowOnTheGround) {
  GoOutside();
  const engine::Light* light = engine::Light::main(runtime->world());
  ASSERT_NE(light, nullptr);
  const engine::Vector3 down = light->direction().normalized();
  ASSERT_LT(down.y, -0.1f) << "the sun shines down";
  // Where the ray from the sun through the crown's middle meets the ground.
  const engine::Vector3 crownAt = crown->transform().position();
  const engine::Vector3 shade = crownAt + down * (-crownAt.y / down.y);
  // Out of the way, so nothing but the tree stands there.
  player->body->SetPosition(engine::Vector3{crownAt.x, 0.0f, crownAt.z} + engine::Vector3{6.0f, 0.0f, -6.0f});
  const Picture with = Take(30);

  std::vector<std::pair<engine::Shape*, engine::Color>> tree;
  for (engine::Shape* part : crown->transform().parent()->sceneObject().GetComponentsInChildren<engine::Shape>()) {
    tree.emplace_back(part, part->color);
    part->color = part->color.WithAlpha(0.0f);
  }
  const Picture without = Take(1);
  for (auto& [part, color] : tree) part->color = color;
  ASSERT_TRUE(with.loaded() && without.loaded());

  const auto inShade = At(with, shade);
  const auto inSun = At(without, shade);
  const auto text = [](const std::array<uint8_t, 4>& px) {
    return std::to_string(px[0]) + " " + std::to_string(px[1]) + " " + std::to_string(px[2]);
  };
  // Grass both times (green over red and blue), darker in the shade.
  for (const auto* px : {&inShade, &inSun}) {
    EXPECT_GT((*px)[1], (*px)[0]) << text(*px);
    EXPECT_GT((*px)[1], (*px)[2]) << text(*px);
  }
  EXPECT_LT(inShade[0] + inShade[1] + inShade[2], 0.85 * (inSun[0] + inSun[1] + inSun[2]))
      << "shade " << text(inShade) << ", sun " << text(inSun);
}

}  // namespace
