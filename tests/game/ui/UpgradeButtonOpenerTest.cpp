/*
 * Touches three colliders on different layers and checks which buttons the opener switches on for
 * each. The fixture builds a camera, eight hidden buttons, a hidden backdrop and the colliders,
 * then wires the opener to them. A press goes from a world point through the camera to the pointer
 * input, and the outcome is read back as one short string. The tests close everything between
 * presses that open something, so each string shows the effect of a single press.
 */
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/view/Camera.h"
#include "game/ui/UpgradeButtonOpener.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class UpgradeButtonOpenerTest : public TestWorld {
 protected:
  game::UpgradeButtonOpener* opener = nullptr;
  Camera* camera = nullptr;
  std::vector<SceneObject*> buttons;  // in the order of the opener's fields, close last
  SceneObject* backdrop = nullptr;

  void SetUp() override {
    SceneObject& cameraObject = Make("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    opener = &Make("opener").AddComponent<game::UpgradeButtonOpener>();
    // The order must match the assignments below, because the tests tell the buttons apart only by
    // their position in this list.
    for (const char* name :
         {"lemonStorage", "lemonadeStorage", "price", "squeezer", "worker", "level", "prestige", "close"}) {
      buttons.push_back(&Make(name));
      buttons.back()->SetActive(false);
    }
    opener->lemonStorageButton = buttons[0];
    opener->lemonadeStorageButton = buttons[1];
    opener->lemonadePriceButton = buttons[2];
    opener->squeezerSpeedButton = buttons[3];
    opener->standWorkerButton = buttons[4];
    opener->standLevelButton = buttons[5];
    opener->prestigeButton = buttons[6];
    opener->closeButton = buttons[7];
    backdrop = &Make("backdrop");
    opener->backgroundImage = &backdrop->AddComponent<Image>();
    backdrop->SetActive(false);
    // The boxes are 2 wide and their centres 6 apart, so they leave wide gaps between them and a
    // press on one centre cannot touch a neighbour.
    for (const auto& [x, layer] : {std::pair{-6.0f, 6}, std::pair{0.0f, 7}, std::pair{6.0f, 8}}) {
      SceneObject& target = Make("target" + std::to_string(layer));
      target.layer = layer;
      target.transform().SetPosition({x, 0.0f, 0.0f});
      target.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
    }
    Step();
  }
  // One digit for each button in list order, then the backdrop as + or -. "10000001+" reads as the
  // lemon storage button and close shown, with the backdrop behind them.
  std::string Shown() {
    std::string out;
    for (SceneObject* b : buttons) out += b->activeSelf() ? '1' : '0';
    return out + (backdrop->activeSelf() ? "+" : "-");
  }
  // The step between down and up lets the press be seen in a frame of its own. Lifting the finger
  // and stepping again leaves touch 0 free for the next press.
  void PressAt(Vector3 at) {
    const Vector3 s = camera->WorldToScreenPoint(at);
    world.system<PointerInput>().TouchDown(0, {s.x, s.y});
    Step();
    world.system<PointerInput>().TouchUp(0, {s.x, s.y});
    Step();
  }
};

TEST_F(UpgradeButtonOpenerTest, APressOnEachLayerOpensItsButtonsWithCloseAndBackdrop) {
  // Eight units above the row of targets, whose boxes reach only 1 up from their centres, so this
  // press meets no collider.
  PressAt({0.0f, 8.0f, 0.0f});
  EXPECT_EQ(Shown(), "00000000-") << "a press on nothing opens nothing";
  PressAt({-6.0f, 0.0f, 0.0f});
  EXPECT_EQ(Shown(), "10000001+");
  opener->CloseAllButtons();
  PressAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(Shown(), "01000001+");
  opener->CloseAllButtons();
  PressAt({6.0f, 0.0f, 0.0f});
  EXPECT_EQ(Shown(), "00111111+");
  opener->CloseAllButtons();
  EXPECT_EQ(Shown(), "00000000-");
}

}  // namespace
