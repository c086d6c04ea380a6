#include "content/scenes/Hud.h"

#include "content/ObjectNames.h"
#include "content/parts/UiParts.h"
#include "content/scenes/PlayerUpgradePanel.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/WinScreen.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/GameSounds.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/SwerveTutorial.h"
#include "game/ui/UIManager.h"

namespace content {

namespace {

constexpr int32_t kUiLayer = 5;

game::LevelProgressUI& BuildTopBar(engine::World& world, engine::Transform& root) {
  // The bar across the top of the screen (the layout is made for a 1080x1920 portrait screen),
  // solid so the world does not show through behind the labels.
  engine::RectTransform& bar = AddRect(world, "TopBar", root, {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 150.0f});
  AddImage(bar, engine::Color(0.08f, 0.32f, 0.45f, 1.0f));

  engine::RectTransform& levelRect =
      AddRect(world, "LevelLabel", bar.transform(), {0.0f, 0.5f}, {40.0f, 22.0f}, {360.0f, 80.0f});
  AddLabel(levelRect, engine::TextAlignment::Left, 52.0f, "Level");
  engine::RectTransform& numberRect =
      AddRect(world, content::names::kLevelNumber, bar.transform(), {0.0f, 0.5f}, {215.0f, 22.0f}, {160.0f, 80.0f});
  engine::Label& levelNumber = AddLabel(numberRect, engine::TextAlignment::Left, 52.0f);

  // Under the label, how far the island has opened towards the dock.
  engine::RectTransform& progressRect =
      AddRect(world, "LevelProgress", bar.transform(), {0.0f, 0.5f}, {40.0f, -44.0f}, {580.0f, 28.0f});
  AddImage(progressRect, engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
  engine::RectTransform& fill = AddStretchedRect(world, "Fill", progressRect.transform());
  AddImage(fill, engine::Color::FromBytes(255, 204, 51));
  auto& slider = progressRect.sceneObject().AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.SetFillRect(&fill);
  slider.SetValue(0.0f);

  auto& levelProgress = bar.sceneObject().AddComponent<game::LevelProgressUI>();
  levelProgress.levelNumberTextField = &levelNumber;
  levelProgress.slider = &slider;
  return levelProgress;
}

struct CoinPanel {
  engine::RectTransform* panel = nullptr;
  engine::RectTransform* icon = nullptr;
  game::CurrencyUI* currency = nullptr;
};

CoinPanel BuildCoinPanel(engine::World& world, engine::Transform& root) {
  engine::RectTransform& panel = AddRect(world, "CoinPanel", root, {1.0f, 1.0f}, {-40.0f, -25.0f}, {360.0f, 100.0f});
  AddImage(panel, engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
  engine::RectTransform& icon =
      AddRect(world, "CoinIcon", panel.transform(), {0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f});
  AddImage(icon, engine::Color::FromBytes(255, 204, 51)).sprite = "MonnehBlack";
  engine::RectTransform& amountRect =
      AddRect(world, content::names::kCoinAmount, panel.transform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {240.0f, 100.0f});
  engine::Label& amount = AddLabel(amountRect, engine::TextAlignment::Right, 56.0f);
  auto& currency = panel.sceneObject().AddComponent<game::CurrencyUI>();
  currency.currencyText = &amount;
  return {&panel, &icon, &currency};
}

// A hand that sweeps over a track near the bottom of the screen, just over the ad
// banner: below the player and the tree it shakes, the baskets' labels and the HUD;
// hidden until a tree wants shaking.
game::SwerveTutorial& BuildSwipeHint(engine::World& world, engine::Transform& root) {
  engine::RectTransform& hint = AddRect(world, "SwipeHint", root, {0.5f, 0.0f}, {0.0f, 300.0f}, {760.0f, 220.0f});
  auto& swerve = hint.sceneObject().AddComponent<game::SwerveTutorial>();
  swerve.leftMostXPixel = -300.0f;
  swerve.rightMostXPixel = 300.0f;
  engine::RectTransform& track = AddRect(world, "Track", hint.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 24.0f});
  engine::Image& trackImage = AddImage(track, engine::Color(1.0f, 1.0f, 1.0f, 0.45f));
  engine::RectTransform& hand =
      AddRect(world, "Hand", hint.transform(), {0.5f, 0.5f}, {-300.0f, 0.0f}, {110.0f, 150.0f});
  engine::Image& handImage = AddImage(hand, engine::Color(1.0f, 0.93f, 0.82f, 0.95f));
  handImage.sprite = "Hand";
  swerve.handTransform = &hand;
  swerve.images = {&trackImage, &handImage};
  swerve.Hide();
  hint.sceneObject().SetActive(false);
  return swerve;
}

engine::Transform& AddButtonSet(engine::World& world, const char* name, engine::Transform& parent) {
  return AddStretchedRect(world, name, parent).transform();
}

}  // namespace

Hud BuildHud(engine::World& world, game::UpgradeManager* upgrades) {
  engine::SceneObject& canvasObject = world.CreateObject("HUD");
  canvasObject.layer = kUiLayer;
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 10;
  canvas.planeDistance = 20.0f;  // money bills fly to this depth in front of the camera
  auto& raycaster = canvasObject.AddComponent<engine::GraphicRaycaster>();
  engine::Transform& root = canvasObject.transform();

  // The order of these children is the drawing order; the coin panel moves over
  // the level-complete screen when it shows (UIManager::ShowWinCanvas).
  game::LevelProgressUI& levelProgress = BuildTopBar(world, root);
  const CoinPanel coins = BuildCoinPanel(world, root);
  game::SwerveTutorial& swerve = BuildSwipeHint(world, root);
  engine::Transform& buttonSets = AddStretchedRect(world, "ButtonSets", root).transform();
  engine::Transform& inStore = AddButtonSet(world, content::names::kInStoreButtons, buttonSets);
  engine::Transform& outStore = AddButtonSet(world, content::names::kOutStoreButtons, buttonSets);
  inStore.sceneObject().SetActive(false);
  outStore.sceneObject().SetActive(false);
  game::UpgradeUIController& upgradeRows = BuildPlayerUpgradePanel(world, buttonSets, upgrades);
  // The in-store windows go over every button, the player upgrade panel's opener included.
  engine::Transform& inStoreWindows = AddButtonSet(world, "InStoreWindows", buttonSets);
  inStoreWindows.sceneObject().SetActive(false);
  BuildSettingsPanel(world, buttonSets);
  game::WinCanvasController& win = BuildWinScreen(world, root, *coins.panel, *coins.icon);

  auto& ui = canvasObject.AddComponent<game::UIManager>();
  canvasObject.AddComponent<game::GameSounds>();
  ui.currencyPanel = coins.panel;
  ui.levelProgressUI = &levelProgress;
  ui.currencyUI = coins.currency;
  ui.swerveTutorial = &swerve;
  ui.upgradeButtonsUIController = &upgradeRows;
  ui.winCanvasController = &win;
  ui.uiGraphicRaycasters = {&raycaster};
  ui.uiCanvas = &canvas;
  ui.inStoreButtons = {&inStore.sceneObject(), &inStoreWindows.sceneObject()};
  ui.outStoreButtons = {&outStore.sceneObject()};
  ui.uiLayer = engine::LayerMask::Bit(kUiLayer);

  // A press on a button, a window or the level-complete screen is theirs: it
  // does not also take hold of the joystick and walk the player.
  engine::World* w = &world;
  world.system<engine::FloatingJoystick>().SetIgnorePressAt([w](engine::Vector2 at) {
    std::vector<engine::UiRaycastResult> hits;
    w->system<engine::UiSystem>().RaycastAll(at, hits);
    return !hits.empty();
  });

  return {&root, &levelProgress, coins.currency, &ui, &inStore, &outStore, &inStoreWindows};
}

}  // namespace content
