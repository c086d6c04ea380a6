#include "content/scenes/Hud.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/LevelProgressUI.h"

namespace content {

namespace {

engine::RectTransform& AddRect(engine::World& world, const char* name, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  engine::SceneObject& o = world.CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.PinTo(anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::Label& AddLabel(engine::RectTransform& rect, engine::TextAlignment alignment, float fontSize) {
  auto& label = rect.sceneObject().AddComponent<engine::Label>();
  label.alignment = alignment;
  label.fontSize = fontSize;
  label.color = engine::Color::white();
  label.raycastTarget = false;
  return label;
}

}  // namespace

Hud BuildHud(engine::World& world) {
  engine::SceneObject& canvasObject = world.CreateObject("HUD");
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 10;
  canvasObject.AddComponent<engine::GraphicRaycaster>();
  engine::Transform& root = canvasObject.transform();

  // The bar across the top of the screen (the layout is made for a 1080x1920 portrait screen).
  engine::RectTransform& bar = AddRect(world, "TopBar", root, {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 150.0f});
  auto& barImage = bar.sceneObject().AddComponent<engine::Image>();
  barImage.color = engine::Color(0.08f, 0.32f, 0.45f, 0.85f);
  barImage.raycastTarget = false;

  engine::RectTransform& levelRect =
      AddRect(world, "LevelLabel", bar.transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {360.0f, 100.0f});
  levelRect.pivot = {0.0f, 0.5f};
  engine::Label& caption = AddLabel(levelRect, engine::TextAlignment::Left, 56.0f);
  caption.text = "Level";
  engine::RectTransform& numberRect =
      AddRect(world, "LevelNumber", bar.transform(), {0.0f, 0.5f}, {230.0f, 0.0f}, {160.0f, 100.0f});
  numberRect.pivot = {0.0f, 0.5f};
  engine::Label& levelNumber = AddLabel(numberRect, engine::TextAlignment::Left, 56.0f);
  auto& levelProgress = bar.sceneObject().AddComponent<game::LevelProgressUI>();
  levelProgress.levelNumberTextField = &levelNumber;

  engine::RectTransform& coinPanel =
      AddRect(world, "CoinPanel", bar.transform(), {1.0f, 0.5f}, {-40.0f, 0.0f}, {360.0f, 100.0f});
  coinPanel.pivot = {1.0f, 0.5f};
  auto& panelImage = coinPanel.sceneObject().AddComponent<engine::Image>();
  panelImage.color = engine::Color(0.0f, 0.0f, 0.0f, 0.35f);
  panelImage.raycastTarget = false;
  engine::RectTransform& icon =
      AddRect(world, "CoinIcon", coinPanel.transform(), {0.0f, 0.5f}, {50.0f, 0.0f}, {72.0f, 72.0f});
  auto& iconImage = icon.sceneObject().AddComponent<engine::Image>();
  iconImage.sprite = "MonnehBlack";
  iconImage.color = engine::Color::FromBytes(255, 204, 51);
  iconImage.raycastTarget = false;
  engine::RectTransform& amountRect =
      AddRect(world, "CoinAmount", coinPanel.transform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {240.0f, 100.0f});
  amountRect.pivot = {1.0f, 0.5f};
  engine::Label& amount = AddLabel(amountRect, engine::TextAlignment::Right, 56.0f);
  auto& currency = coinPanel.sceneObject().AddComponent<game::CurrencyUI>();
  currency.currencyText = &amount;

  return {&levelProgress, &currency};
}

}  // namespace content
