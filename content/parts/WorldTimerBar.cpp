/*
 * Builds a chain of three objects: a holder with a world-space canvas, a dark back under it and a
 * horizontally filled image inside that. The TimerBar component sits on the holder and only the
 * bar below is switched off, so the component's own object stays active while the bar is hidden.
 */
#include "content/parts/WorldTimerBar.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/TimerBar.h"

namespace content {

game::TimerBar& AddWorldTimerBar(engine::World& world, engine::Transform& owner, engine::Vector3 localPosition,
                                 float width) {
  // Keeps the proportions of a bar 2.6 by 0.4: a width of 1.3 gives a height of 0.2.
  const float height = 0.4f * width / 2.6f;
  engine::SceneObject& holder = world.CreateObject("TimerBar", &owner);
  holder.transform().SetLocalPosition(localPosition);
  holder.transform().SetRotation(engine::Quaternion::Euler(45.0f, 180.0f, 0.0f));  // facing the camera
  holder.AddComponent<engine::RectTransform>().sizeDelta = {width, height};
  holder.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  engine::SceneObject& bar = world.CreateObject("Bar", &holder.transform());
  bar.AddComponent<engine::RectTransform>().sizeDelta = {width, height};
  auto& back = bar.AddComponent<engine::Image>();
  back.color = engine::Color(0.1f, 0.12f, 0.1f, 0.75f);
  back.raycastTarget = false;
  engine::SceneObject& fillObject = world.CreateObject("Fill", &bar.transform());
  // Smaller than the back, which leaves a dark rim: 1.2 by 0.13 on a bar of 1.3 by 0.2.
  fillObject.AddComponent<engine::RectTransform>().sizeDelta = {width * (2.4f / 2.6f), height * 0.65f};
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.color = engine::Color::FromBytes(120, 214, 90);
  fill.raycastTarget = false;
  auto& timer = holder.AddComponent<game::TimerBar>();
  timer.bar = &bar;
  timer.fill = &fill;
  bar.SetActive(false);
  return timer;
}

}  // namespace content
