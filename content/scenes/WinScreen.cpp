/*
 * Builds the level-complete overlay under the HUD root and connects it to its controller. The
 * screen starts at zero alpha and takes no input; on it goes a panel of captions, two number
 * labels, a banner and a button. The labels, both canvas groups and the caller's coin panel and
 * icon are then handed to a WinCanvasController on the screen object. No crystal is created here:
 * the controller only receives the template for them.
 */
#include "content/scenes/WinScreen.h"

#include "content/ObjectNames.h"
#include "content/parts/UiParts.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/WinCanvasController.h"

namespace content {

namespace {

const engine::Color kPanel = engine::Color::FromBytes(255, 248, 230);
const engine::Color kInk = engine::Color::FromBytes(70, 48, 30);
const engine::Color kGold = engine::Color::FromBytes(255, 204, 51);

// One crystal: a small gem by the level's score, from where it flies to the coin panel.
const engine::Template& CrystalTemplate() {
  // A function-local static is constructed once and lives until the program ends, so the pointer
  // that BuildWinScreen stores in crystalPrefab stays valid after it returns.
  static const engine::Template crystal("Crystal", [](engine::SceneObject& root) {
    // A crystal takes the layer of the object it is put under, and falls back to layer 0 when it
    // has no parent.
    root.layer = root.transform().parent() ? root.transform().parent()->sceneObject().layer : 0;
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.PinTo({0.5f, 0.5f});
    // Measured from the middle of the parent, while EarnedIcon is placed from the top of the
    // panel, so moving the panel or the icon means changing these numbers by hand too.
    rect.anchoredPosition = {-170.0f, 250.0f};  // by the coins-earned icon
    rect.sizeDelta = {64.0f, 64.0f};
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = "Crystal";
    image.color = engine::Color::FromBytes(110, 220, 255);
    image.raycastTarget = false;
  });
  return crystal;
}

}  // namespace

game::WinCanvasController& BuildWinScreen(engine::World& world, engine::Transform& hudRoot,
                                          engine::RectTransform& coinPanel, engine::RectTransform& coinIcon) {
  engine::RectTransform& screen = AddStretchedRect(world, "WinScreen", hudRoot);
  auto& group = screen.sceneObject().AddComponent<engine::CanvasGroup>();
  // Alpha alone would leave an invisible, full-size sheet over the HUD that could still take
  // presses, so the two flags below are cleared with it.
  group.SetAlpha(0.0f);
  group.interactable = false;
  group.blocksRaycasts = false;
  AddImage(screen, engine::Color(0.04f, 0.08f, 0.14f, 0.72f), true);

  engine::RectTransform& panel =
      AddRect(world, "Panel", screen.transform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 980.0f});
  AddImage(panel, kPanel, true);
  engine::Transform& p = panel.transform();
  AddLabel(AddRect(world, "Title", p, {0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 130.0f}), engine::TextAlignment::Center,
           80.0f, "LEVEL COMPLETE!", kInk);

  AddLabel(AddRect(world, "EarnedCaption", p, {0.5f, 1.0f}, {0.0f, -230.0f}, {800.0f, 80.0f}),
           engine::TextAlignment::Center, 56.0f, "COINS EARNED", kInk);
  engine::RectTransform& earnedIcon = AddRect(world, "EarnedIcon", p, {0.5f, 1.0f}, {-170.0f, -330.0f}, {90.0f, 90.0f});
  AddImage(earnedIcon, kGold).sprite = "MonnehBlack";
  engine::Label& achieved =
      AddLabel(AddRect(world, "AchievedScore", p, {0.5f, 1.0f}, {60.0f, -320.0f}, {340.0f, 120.0f}),
               engine::TextAlignment::Left, 110.0f, "0", kInk);

  engine::RectTransform& banner = AddRect(world, "HighScoreBanner", p, {0.5f, 1.0f}, {0.0f, -470.0f}, {520.0f, 80.0f});
  // A group of its own gives the banner an alpha separate from the one of the whole screen.
  auto& bannerGroup = banner.sceneObject().AddComponent<engine::CanvasGroup>();
  AddImage(banner, engine::Color::FromBytes(230, 80, 70));
  AddLabel(AddStretchedRect(world, "Text", banner.transform()), engine::TextAlignment::Center, 52.0f, "NEW BEST!");

  AddLabel(AddRect(world, "TotalCaption", p, {0.5f, 1.0f}, {0.0f, -580.0f}, {800.0f, 70.0f}),
           engine::TextAlignment::Center, 48.0f, "YOUR COINS", kInk);
  engine::Label& total = AddLabel(AddRect(world, "TotalScore", p, {0.5f, 1.0f}, {0.0f, -660.0f}, {600.0f, 100.0f}),
                                  engine::TextAlignment::Center, 84.0f, "0", kInk);

  engine::Button& next = AddTextButton(world, content::names::kNextButton, p, {0.5f, 0.0f}, {0.0f, 60.0f},
                                       {520.0f, 150.0f}, engine::Color::FromBytes(76, 175, 80), "NEXT");

  auto& win = screen.sceneObject().AddComponent<game::WinCanvasController>();
  win.crystalCount = 12;
  win.crystalTarget = &coinIcon;
  win.currencyPanel = &coinPanel;
  win.totalScoreText = &total;
  win.achievedScoreText = &achieved;
  win.crystalPrefab = &CrystalTemplate();
  win.winCanvasGroup = &group;
  win.highScoreCanvasGroup = &bannerGroup;
  // The capture refers to the component itself, not to a local copy, so it outlasts this function;
  // the button sits below the screen object that owns the component.
  next.onClick.AddListener([&win] { win.OnNextClicked(); });
  return win;
}

}  // namespace content
