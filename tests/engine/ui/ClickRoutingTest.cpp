/*
 * Checks when a press and release turn into a button click and when they must not. The fixture
 * puts one button on a panel and counts its clicks. Input then goes through the pointer device and
 * an InputDispatcher to the UI system, which remembers the pressed button until release. The
 * fixture makes no dispatcher, so a test that expects pointer input to reach the button has to
 * call MakeDispatcher first. Some tests skip the pointer and call Click() directly, and it has to
 * obey the same rules.
 */
#include "engine/ui/UiSystem.h"

#include "support/UiFixture.h"

using namespace engine;

namespace {

class ClickRouting : public testing_support::UiWorld {
 protected:
  void SetUp() override {
    canvas = &MakeCanvas("Canvas");
    panel = &MakeElement("Panel", canvas->transform(), 0, 0, 500, 500);
    // The panel starts at the canvas origin, so the button covers x 100 to 300 and y 100 to 200,
    // which contains onButton.
    button = &MakeButton("Buy", panel->transform(), 100, 100, 200, 100, &clicks);
  }
  Canvas* canvas = nullptr;
  SceneObject* panel = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  const Vector2 onButton{150, 150};
};

TEST_F(ClickRouting, PressAndReleaseOnTheSameButtonClicksOnce) {
  MakeDispatcher();
  Press(onButton);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(ui().pressedButton(), button);
  EXPECT_EQ(clicks, 0);
  Release({160, 140});  // moved a little, still on the button
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  // The extra frames would expose a release that is counted again on a later frame.
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, TapFedAllAtOnceClicksOnce) {
  MakeDispatcher();
  // Down and up both arrive before the first Step, so neither may be lost even though no frame saw
  // the finger held down.
  pointer().TouchDown(0, onButton);
  pointer().TouchUp(0, onButton);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, MouseClicksLikeATouch) {
  MakeDispatcher();
  pointer().MouseDown(0, onButton);
  Step();
  pointer().MouseUp(0, onButton);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, NoClickReachesAButtonWithoutAnInputDispatcher) {
  Tap(onButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui().IsPointerOverInterface());
  // A disabled dispatcher is as good as none.
  InputDispatcher& dispatcher = MakeDispatcher();
  dispatcher.SetEnabled(false);
  Tap(onButton);
  EXPECT_EQ(clicks, 0);
  dispatcher.SetEnabled(true);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  MakeDispatcher();
  int otherClicks = 0;
  // This button covers y 300 to 400, so the point (150, 350) used below lies on it and off the
  // first one.
  MakeButton("Sell", panel->transform(), 100, 300, 200, 100, &otherClicks);
  Press(onButton);
  Release({150, 350});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 0);
  // Dragging off and back before release still clicks the pressed button.
  Press(onButton);
  pointer().TouchMove(0, {150, 350});
  Step();
  Release(onButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, ReleaseOffEveryButtonClicksNothing) {
  MakeDispatcher();
  Press(onButton);
  // The point is outside the 500 x 500 panel, so no button lies under the release.
  Release({900, 1500});
  EXPECT_EQ(clicks, 0);
}

// One setting of the flags along the button's chain of groups. The clicks field is the expected
// result both for a tap and for a direct Click().
struct BlockCase {
  const char* name;
  bool buttonInteractable;
  bool panelGroupInteractable;
  bool outerGroupInteractable;
  bool buttonGroupIgnoresParents;
  bool clicks;
};

TEST_F(ClickRouting, ClickNeedsTheButtonAndEveryGroupAboveItInteractable) {
  const BlockCase cases[] = {
      {"all interactable", true, true, true, false, true},
      {"button not interactable", false, true, true, false, false},
      {"its panel's group not interactable", true, false, true, false, false},
      {"a group further up not interactable", true, true, false, false, false},
      {"a group ignoring its parents shields it", true, true, false, true, true},
      {"ignoring parents does not override the button itself", false, true, true, true, false},
  };
  MakeDispatcher();
  auto& outerGroup = canvas->sceneObject().AddComponent<CanvasGroup>();
  auto& panelGroup = panel->AddComponent<CanvasGroup>();
  auto& buttonGroup = button->sceneObject().AddComponent<CanvasGroup>();
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    button->interactable = c.buttonInteractable;
    panelGroup.interactable = c.panelGroupInteractable;
    outerGroup.interactable = c.outerGroupInteractable;
    // When true, the search for blocking groups stops at the button's own group, so a
    // non-interactable outer group no longer counts. The button's own flag is still checked, as
    // the last case shows.
    buttonGroup.ignoreParentGroups = c.buttonGroupIgnoresParents;
    // The counter carries over between cases and between the two ways of clicking, so it is
    // cleared before each.
    clicks = 0;
    Tap(onButton);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    clicks = 0;
    EXPECT_EQ(button->Click(), c.clicks ? ClickOutcome::Clicked : ClickOutcome::NotInteractable);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
}

TEST_F(ClickRouting, ButtonMadeNonInteractableWhileHeldDoesNotClick) {
  MakeDispatcher();
  Press(onButton);
  // Being interactable at press time is not enough: the state at release decides.
  button->interactable = false;
  Release(onButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickRouting, ElementInFrontCoversTheButton) {
  MakeDispatcher();
  // Made after the panel under the same canvas, the image is drawn over it and takes the hit. The
  // pointer still counts as over the interface, although no button gets the click.
  MakeImage("Curtain", canvas->transform(), 0, 0, 1080, 1920);
  Tap(onButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui().IsPointerOverInterface());
}

TEST_F(ClickRouting, HitOnAButtonsChildClicksTheButton) {
  MakeDispatcher();
  // The label covers the whole button and is hit before it, so the click has to be passed up to
  // the parent button.
  auto& caption = MakeElement("Caption", button->transform(), 0, 0, 200, 100).AddComponent<Label>();
  caption.text = "Buy";
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, ButtonDestroyedWhileHeldIsForgotten) {
  MakeDispatcher();
  Press(onButton);
  // The fixture's button pointer must not be used after this.
  world.Destroy(button->sceneObject());
  Step();
  EXPECT_EQ(ui().pressedButton(), nullptr);
  Release(onButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickRouting, ButtonDeactivatedWhileHeldDoesNotClickWhenBack) {
  MakeDispatcher();
  Press(onButton);
  button->sceneObject().SetActive(false);
  // One inactive frame is enough to drop the press, so reactivating before the release does not
  // bring it back.
  Step();
  button->sceneObject().SetActive(true);
  Release(onButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickRouting, PointerOverInterfaceFollowsTheFirstTouch) {
  MakeDispatcher();
  pointer().TouchDown(0, onButton);
  Step();
  EXPECT_TRUE(ui().IsPointerOverInterface());
  EXPECT_TRUE(world.FindObjectOfType<InputDispatcher>()->IsPointerOverInterface());
  pointer().TouchMove(0, {900, 1500});
  Step();
  EXPECT_FALSE(ui().IsPointerOverInterface());
  // A group that lets rays through leaves the touch to gameplay.
  pointer().TouchMove(0, onButton);
  Step();
  // No Step follows, so the query has to take the new group into account at once.
  panel->AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_FALSE(ui().IsPointerOverInterface());
}

TEST_F(ClickRouting, ClickListenersCanBeRemoved) {
  MakeDispatcher();
  int second = 0;
  const auto id = button->onClick.AddListener([&second] { ++second; });
  Tap(onButton);
  EXPECT_TRUE(button->onClick.RemoveListener(id));
  // The id is already gone, so a second removal reports false. The next tap then reaches only the
  // fixture's own counter, giving 2 and 1.
  EXPECT_FALSE(button->onClick.RemoveListener(id));
  Tap(onButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(second, 1);
}

TEST_F(ClickRouting, DirectClickOnAnInactiveButtonIsRefused) {
  button->sceneObject().SetActive(false);
  EXPECT_EQ(button->Click(), ClickOutcome::Inactive);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
