/*
 * Builds a progress bar in world space as a child of an owner, and leaves it empty and hidden. Two
 * stretched images, a back and a fill, share the canvas rect, so progress shows through the fill
 * amount and not through a change of size.
 */
#include "content/scenes/WorldTimerBar.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TimerBar.h"

namespace content {

namespace {
// Canvas units per world unit of the bar.
constexpr float kUnitsPerMetre = 100.0f;
}  // namespace

game::TimerBar& AddWorldTimerBar(engine::World& world, engine::Transform& owner, engine::Vector3 localPosition) {
  engine::SceneObject& barObject = world.CreateObject("TimerBar", &owner);
  barObject.transform().SetLocalPosition(localPosition);
  // Sizes below are in canvas units and this scale brings them to world size: 130 by 22 becomes
  // 1.3 by 0.22, before any scale of the owner's.
  barObject.transform().SetLocalScale(engine::Vector3::one() * (1.0f / kUnitsPerMetre));
  auto& canvas = barObject.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::WorldSpace;
  canvas.sortingOrder = 1;
  barObject.AddComponent<engine::RectTransform>().sizeDelta = {130.0f, 22.0f};

  engine::SceneObject& back = world.CreateObject("Back", &barObject.transform());
  back.AddComponent<engine::RectTransform>().Stretch();
  auto& backImage = back.AddComponent<engine::Image>();
  backImage.color = engine::Color(0.1f, 0.1f, 0.12f, 0.75f);
  backImage.raycastTarget = false;

  engine::SceneObject& fillObject = world.CreateObject("Fill", &barObject.transform());
  fillObject.AddComponent<engine::RectTransform>().Stretch();
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.color = engine::Color::FromBytes(120, 214, 92);
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.raycastTarget = false;
  fill.SetFillAmount(0.0f);

  // Put on the owner because barObject is deactivated below, and a component there would go
  // inactive with it.
  auto& timer = owner.sceneObject().AddComponent<game::TimerBar>();
  timer.bar = &barObject;
  timer.fill = &fill;
  barObject.SetActive(false);
  return timer;
}

}  // namespace content
