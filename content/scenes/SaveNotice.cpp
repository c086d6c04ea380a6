/*
 * Builds a canvas with a bar and a line of text, and gives the bar to a SaveFailureNotice together
 * with the save root it is to follow. The bar starts inactive, so nothing shows until it is
 * switched on.
 */
#include "content/scenes/SaveNotice.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/session/SaveFailureNotice.h"

namespace content {

void BuildSaveNotice(engine::World& world, engine::Transform& parent, game::PersistentManagerRoot& boot) {
  engine::SceneObject& canvasObject = world.CreateObject("SaveNotice", &parent);
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 100;  // in front of every other interface

  engine::SceneObject& bar = world.CreateObject("SaveNoticeBar", &canvasObject.transform());
  auto& rect = bar.AddComponent<engine::RectTransform>();
  // Low on the screen, above the "Go outside" control and the ad banner, over neither.
  rect.PinTo({0.5f, 0.0f});
  rect.anchoredPosition = {0.0f, 290.0f};
  rect.sizeDelta = {1000.0f, 110.0f};
  auto& background = bar.AddComponent<engine::Image>();
  background.color = engine::Color(0.55f, 0.08f, 0.08f, 0.9f);
  // Neither the bar nor its text takes presses, so controls behind them stay usable while the
  // notice shows.
  background.raycastTarget = false;

  engine::SceneObject& text = world.CreateObject("SaveNoticeText", &bar.transform());
  auto& textRect = text.AddComponent<engine::RectTransform>();
  textRect.PinTo({0.5f, 0.5f});
  textRect.sizeDelta = {960.0f, 100.0f};
  auto& label = text.AddComponent<engine::Label>();
  // The wording belongs to the component's class, not to this layout.
  label.text = game::SaveFailureNotice::kText;
  label.alignment = engine::TextAlignment::Center;
  label.fontSize = 48.0f;
  label.color = engine::Color::white();
  label.raycastTarget = false;

  auto& notice = canvasObject.AddComponent<game::SaveFailureNotice>();
  // Kept as a pointer, so the root must outlive this notice. The component sits on the canvas
  // object because the bar it controls is switched off below.
  notice.persistentManagerRoot = &boot;
  notice.notice = &bar;
  bar.SetActive(false);
}

}  // namespace content
