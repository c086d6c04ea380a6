/*
 * Checks the on-screen interface without the rest of the game: whether the pointer is over it,
 * which button sets are shown, the swipe hint, flying money, the win screen and windows. The tests
 * lay out plain elements on a canvas, hand them to UIManager or a neighbouring component by
 * pointer, and drive them with pointer input and steps. Much of this is timed, and 64 steps make
 * one second, so step counts stand for exact moments in an animation.
 */
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TweenManager.h"
#include "engine/view/Camera.h"
#include "game/core/EventManager.h"
#include "game/ui/Background.h"
#include "game/ui/OpenWindow.h"
#include "game/ui/SwerveTutorial.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinCanvasController.h"
#include "support/UiFixture.h"

using namespace engine;
using testing_support::UiWorld;

namespace {

constexpr int32_t kUiLayer = 5;

class HudManagerTest : public UiWorld {
 protected:
  Canvas& hud = MakeCanvas("hud");
  game::UIManager& ui = hud.sceneObject().AddComponent<game::UIManager>();

  void SetUp() override {
    // The manager tests the raycasters in this list, so a canvas left out of it would not count as
    // interface.
    ui.uiGraphicRaycasters = {hud.GetComponent<GraphicRaycaster>()};
    ui.uiCanvas = &hud;
    ui.uiLayer = LayerMask::Bit(kUiLayer);
  }
};

// --- Whether the pointer is over the interface ---------------------------------------

struct PointerCase {
  // A row describes the element under the pointer and the expected answer. The name also ends up
  // in the test's name.
  std::string name;
  int32_t layer;    // of the element under the pointer
  std::string tag;  // of that element
  bool raycastTarget;
  bool overNonUiSpace;
};
std::ostream& operator<<(std::ostream& os, const PointerCase& c) { return os << c.name; }

class PointerOverInterfaceTest : public HudManagerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOverInterfaceTest, CountsTheUiLayerAndButtonsAsInterface) {
  const PointerCase& c = GetParam();
  // The element covers 100 to 300 both ways, so the touch at (150, 150) lands on it and the answer
  // depends on layer, tag and target flag alone.
  Image& element = MakeImage("element", hud.transform(), 100, 100, 200, 200);
  element.sceneObject().layer = c.layer;
  element.sceneObject().tag = c.tag;
  element.raycastTarget = c.raycastTarget;
  pointer().TouchDown(0, {150, 150});
  Step();
  EXPECT_EQ(ui.IsMouseOnNonUISpace(), c.overNonUiSpace);
}

// Either the layer or the tag is enough to count as interface. The last row has both and still
// does not count, because an element that is no raycast target is not hit.
INSTANTIATE_TEST_SUITE_P(Rules, PointerOverInterfaceTest,
                         ::testing::Values(PointerCase{"OnTheUiLayer", kUiLayer, "Untagged", true, false},
                                           PointerCase{"AButtonOutsideTheUiLayer", 0, "Button", true, false},
                                           PointerCase{"AnotherLayerUntagged", 0, "Untagged", true, true},
                                           PointerCase{"NotARaycastTarget", kUiLayer, "Button", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HudManagerTest, TheFirstTouchDecidesAndTheMouseOnlyWithoutTouches) {
  MakeImage("button", hud.transform(), 100, 100, 200, 200).sceneObject().tag = "Button";
  pointer().MouseMove({150, 150});
  Step();
  EXPECT_FALSE(ui.IsMouseOnNonUISpace()) << "no touch: the mouse is over the button";
  // One touch is on empty space and one on the button, then the order is swapped below. The answer
  // follows the touch that came first, so it turns from true to false.
  pointer().TouchDown(0, {600, 600});
  pointer().TouchDown(1, {150, 150});
  Step();
  EXPECT_TRUE(ui.IsMouseOnNonUISpace()) << "the first touch is over nothing";
  pointer().TouchUp(0, {600, 600});
  pointer().TouchUp(1, {150, 150});
  // Both touches must be gone before the next pair goes down, or an old one would still be the
  // first.
  Step(2);
  pointer().TouchDown(2, {150, 150});
  pointer().TouchDown(3, {600, 600});
  Step();
  EXPECT_FALSE(ui.IsMouseOnNonUISpace());
}

// The two images overlap at the touched point, and neither has the interface layer or the tag, so
// the first answer is true. Tagging the one on the canvas listed last must change it, which shows
// that the search goes on past the first canvas.
TEST_F(HudManagerTest, EveryListedCanvasIsTested) {
  Canvas& other = MakeCanvas("other", 5);
  MakeImage("plain", hud.transform(), 100, 100, 200, 200);
  MakeImage("plainToo", other.transform(), 100, 100, 200, 200);
  ui.uiGraphicRaycasters = {other.GetComponent<GraphicRaycaster>(), hud.GetComponent<GraphicRaycaster>()};
  pointer().TouchDown(0, {150, 150});
  Step();
  EXPECT_TRUE(ui.IsMouseOnNonUISpace());
  world.Find("plain")->tag = "Button";  // on the canvas tested last
  // No step comes between the tagging and this call, so the answer is worked out when asked.
  EXPECT_FALSE(ui.IsMouseOnNonUISpace());
}

// --- Button sets -------------------------------------------------------------------------

TEST_F(HudManagerTest, EachSideHidesTheOtherSidesItemsButShowsNoneOfItsOwn) {
  SceneObject& inButtons = Make("inButtons");
  SceneObject& outButtons = Make("outButtons");
  SceneObject& inItem = Make("inItem");
  SceneObject& outItem = Make("outItem");
  ui.inStoreButtons = {&inButtons};
  ui.outStoreButtons = {&outButtons};
  ui.availableInStoreUIItems = {&inItem};
  ui.availableOutStoreUIItems = {&outItem};
  // Put in the state opposite to what a wrong show would leave, so that such a show would be
  // noticed. The second half does the same with outItem.
  inItem.SetActive(false);

  ui.OpenInStoreButtons();
  EXPECT_TRUE(inButtons.activeSelf());
  EXPECT_FALSE(outButtons.activeSelf());
  EXPECT_FALSE(outItem.activeSelf());
  EXPECT_FALSE(inItem.activeSelf()) << "entering the store does not show the inside-only items";

  inItem.SetActive(true);
  outItem.SetActive(false);
  ui.OpenOutStoreButtons();
  EXPECT_FALSE(inButtons.activeSelf());
  EXPECT_TRUE(outButtons.activeSelf());
  EXPECT_FALSE(inItem.activeSelf());
  EXPECT_FALSE(outItem.activeSelf()) << "leaving does not show the outside-only items";
}

// --- Swipe hint ----------------------------------------------------------------------------

TEST_F(HudManagerTest, StartingTheSwipeHintTwiceRestartsOneSweepFromTheLeft) {
  SceneObject& hint = MakeElement("hint", hud.transform(), 0, 0, 800, 200);
  auto& swerve = hint.AddComponent<game::SwerveTutorial>();
  Image& hand = MakeImage("hand", hint.transform(), 0, 0, 100, 100);
  swerve.handTransform = hand.rectTransform();
  swerve.images = {&hand};
  swerve.leftMostXPixel = -200.0f;
  swerve.rightMostXPixel = 200.0f;
  swerve.handPeriod = 1.0f;
  ui.swerveTutorial = &swerve;
  Step();
  // Counted beforehand, so the check below looks at what the hint adds and not at a fixed total.
  const int32_t before = world.system<TweenManager>().tweenCount();

  ui.StartSwerveTutorial();
  // Forty steps are well into the first sweep of 64. The second start must drop that tween and put
  // the hand back at the left; keeping both would show as before + 2.
  Step(40);
  ui.StartSwerveTutorial();
  EXPECT_EQ(hand.rectTransform()->anchoredPosition.x, -200.0f);
  EXPECT_EQ(world.system<TweenManager>().tweenCount(), before + 1);
  Step(64);
  EXPECT_NEAR(hand.rectTransform()->anchoredPosition.x, 200.0f, 1e-3f) << "one sweep of the period";
  Step(64);
  EXPECT_NEAR(hand.rectTransform()->anchoredPosition.x, -200.0f, 1e-3f) << "and back";

  // Stopping also hides the hand's image, so a later start has to turn it on again.
  ui.StopSwerveTutorial();
  EXPECT_FALSE(swerve.isSweeping());
  EXPECT_FALSE(hand.enabled());
  ui.StartSwerveTutorial();
  EXPECT_TRUE(hand.enabled());
}

// --- Money bills ----------------------------------------------------------------------------

TEST_F(HudManagerTest, AMoneyBillFliesFromTheChestToBesideTheCoinIconAndHides) {
  SceneObject& cameraObject = Make("Main Camera");
  cameraObject.tag = "MainCamera";
  // An orthographic camera at a known place lets the test work out the expected end point with the
  // same camera below.
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 10.0f;
  hud.planeDistance = 20.0f;
  SceneObject& icon = MakeElement("coinIcon", hud.transform(), 900, 1800, 80, 80);
  SceneObject& bill = Make("bill");
  bill.SetActive(false);
  const Vector3 chest{3.0f, 0.0f, 5.0f};

  ui.UIMoneyTween(bill, icon.transform(), {}, 0.5f, chest);
  EXPECT_TRUE(bill.activeSelf());
  EXPECT_EQ(bill.transform().parent(), &icon.transform());
  EXPECT_EQ(bill.transform().position(), chest);
  // Half a second is 32 steps: after 31 the bill is still flying, and the next one brings it in
  // and hides it.
  Step(31);
  EXPECT_TRUE(bill.activeSelf());
  Step();
  EXPECT_FALSE(bill.activeSelf()) << "hidden on arrival, back in its pool";
  const Vector2 iconOnScreen = icon.GetComponent<RectTransform>()->screenPivot();
  // The icon's place on the screen is turned into a world point at the canvas's plane distance of
  // 20. The bill ends 4 units from that point along each axis.
  const Vector3 under = camera.ScreenToWorldPoint({iconOnScreen.x, iconOnScreen.y, 20.0f});
  const Vector3 arrived = bill.transform().position();
  EXPECT_NEAR(arrived.x, under.x + 4.0f, 1e-3f);
  EXPECT_NEAR(arrived.y, under.y + 4.0f, 1e-3f);
  EXPECT_NEAR(arrived.z, under.z + 4.0f, 1e-3f);
}

// --- The level-complete screen ---------------------------------------------------------------

TEST_F(HudManagerTest, ShowingTheWinScreenBringsTheCoinPanelOverItAndShowsIt) {
  std::vector<SceneObject*> children;
  // The array gives the sibling order: coins at 1, win at 4 and last at 5.
  for (const char* name : {"bar", "coins", "hint", "buttons", "win", "last"})
    children.push_back(&MakeElement(name, hud.transform(), 0, 0, 10, 10));
  auto& group = children[4]->AddComponent<CanvasGroup>();
  group.SetAlpha(0.0f);
  auto& win = children[4]->AddComponent<game::WinCanvasController>();
  win.winCanvasGroup = &group;
  ui.winCanvasController = &win;
  ui.currencyPanel = children[1]->GetComponent<RectTransform>();
  Step();

  ui.ShowWinCanvas(0, 7, false);
  // Coins takes the win screen's old index 4. Its move from 1 shifts hint, buttons and win down by
  // one, so win ends at 3, and last stays on top at 5.
  EXPECT_EQ(children[1]->transform().GetSiblingIndex(), 4);
  EXPECT_EQ(children[4]->transform().GetSiblingIndex(), 3) << "drawn just before the coin panel";
  StepSeconds(1.0);
  EXPECT_EQ(group.alpha(), 1.0f);
}

// --- Windows -------------------------------------------------------------------------------------

TEST_F(HudManagerTest, AWindowGrowsOverItsDimmingBackdropRefreshesPricesAndRestartsWhenOpenedAgain) {
  SceneObject& shop = MakeElement("shop", hud.transform(), 0, 0, 1080, 1920);
  Image& dim = MakeImage("backdrop", shop.transform(), 0, 0, 1080, 1920);
  // Differs from the final colour in every channel, so the test can tell whether the fade starts
  // from the image's own colour.
  dim.color = Color(0.2f, 0.3f, 0.4f, 1.0f);
  auto& backdrop = dim.sceneObject().AddComponent<game::Background>();
  backdrop.finalColorForAppearing = Color(0.0f, 0.0f, 0.0f, 0.5f);
  dim.sceneObject().SetActive(false);  // hidden until the first opening: it has not started
  SceneObject& window = MakeElement("window", shop.transform(), 100, 100, 800, 800);
  window.SetActive(false);
  auto& opener = MakeElement("open", hud.transform(), 0, 0, 10, 10).AddComponent<game::OpenWindow>();
  opener.windowToOpen = &window;
  opener.tweenDuration = 0.25f;
  int refreshes = 0;
  // Opening a window raises the coin event with 0, which makes listeners refresh without adding
  // money. The counter shows that this happens once per opening.
  world.system<game::EventManager>().CoinCollected.Subscribe([&](int32_t coins) {
    EXPECT_EQ(coins, 0);
    ++refreshes;
  });
  Step();

  opener.OpenTheWindow();
  EXPECT_TRUE(window.activeSelf());
  EXPECT_EQ(window.transform().localScale().x, 0.0f);
  EXPECT_TRUE(dim.sceneObject().activeSelf());
  EXPECT_EQ(dim.color, Color(0.2f, 0.3f, 0.4f, 0.0f)) << "its own colour, made clear";
  EXPECT_EQ(refreshes, 1);
  // The 0.25 s tween takes 16 steps, so 8 is halfway. Opening again resets scale and alpha to 0,
  // and the 16 steps after that run the whole tween; had it carried on from the middle, the checks
  // just below would fail.
  Step(8);
  opener.OpenTheWindow();
  EXPECT_EQ(window.transform().localScale().x, 0.0f) << "opening again starts over";
  EXPECT_EQ(dim.color.a, 0.0f);
  Step(16);
  EXPECT_FLOAT_EQ(window.transform().localScale().x, 1.0f);
  EXPECT_EQ(dim.color, Color(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(refreshes, 2);

  // Closing has no tween: the window and its backdrop are both hidden in the same call, with no
  // step between.
  opener.CloseTheWindow();
  EXPECT_FALSE(window.activeSelf());
  EXPECT_FALSE(dim.sceneObject().activeSelf());
}

}  // namespace
