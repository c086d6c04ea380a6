/*
 * Places a row of star outlines and fills the star images in them by tween. TakeRowHeightFromFirst
 * has to run before a layout call, because both layouts write its y and z to the outlines they
 * place. The layouts skip null stars and stars without a parent, but these still take up their
 * place in the count and the spacing.
 */
#include "game/economy/StarRow.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

engine::SceneObject* OutlineOf(engine::SceneObject* star) {
  if (!star || !star->transform().parent()) return nullptr;
  return &star->transform().parent()->sceneObject();
}

// Interface outlines are placed by their anchored position, others by their local position.
float XOf(const engine::SceneObject& outline) {
  if (const auto* rect = outline.GetComponent<engine::RectTransform>()) return rect->anchoredPosition.x;
  return outline.transform().localPosition().x;
}

void Place(engine::SceneObject& outline, float x, float y, float z) {
  if (auto* rect = outline.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, y};
  outline.transform().SetLocalPosition({x, y, z});
}

// The tween id comes from the star's instance id, so a refresh during a fill finds it running and
// does not start a second one. A full star is left alone.
void Fill(engine::SceneObject* star, float duration) {
  auto* image = star ? star->GetComponent<engine::Image>() : nullptr;
  if (!image || image->fillAmount() >= 1.0f) return;
  const std::string id = "star" + std::to_string(star->instanceId());
  if (star->world().system<engine::TweenManager>().IsTweening(id)) return;
  engine::UiTweens::FillAmount(*image, 1.0f, duration).SetId(id);
}

}  // namespace

// Without a first outline, y and z keep the values the caller put in.
void StarRow::TakeRowHeightFromFirst() {
  engine::SceneObject* first = stars.empty() ? nullptr : OutlineOf(stars.front());
  if (!first) return;
  if (const auto* rect = first->GetComponent<engine::RectTransform>())
    y = rect->anchoredPosition.y;
  else
    y = first->transform().localPosition().y;
  z = first->transform().localPosition().z;
}

void StarRow::ShowOutlines(bool shown) const {
  for (engine::SceneObject* star : stars)
    if (engine::SceneObject* outline = OutlineOf(star)) outline->SetActive(shown);
}

void StarRow::LayOutConstant() const {
  // Centres the row on x = 0: five stars with offset 1 start at -2 and end at 2.
  const float x0 = -0.5f * offsetBetweenStars * static_cast<float>(count() - 1);
  for (int32_t i = 0; i < count(); ++i)
    if (engine::SceneObject* outline = OutlineOf(stars[static_cast<size_t>(i)]))
      Place(*outline, x0 + offsetBetweenStars * static_cast<float>(i), y, z);
}

void StarRow::FillFirst(int32_t earned) const {
  for (int32_t i = 0; i < earned && i < count(); ++i) Fill(stars[static_cast<size_t>(i)], fillDuration);
}

void StarRow::FillProgressive(int32_t earned) const {
  engine::SceneObject* first = stars.empty() ? nullptr : OutlineOf(stars.front());
  if (!first) return;
  const bool all = earned >= count();
  if (!all) {
    first->SetActive(true);
    // The earned stars and the empty one span as many gaps as there are earned stars, so half of
    // that goes left of zero: with 2 earned and offset 1 they stand at -1, 0 and 1.
    Place(*first, -0.5f * offsetBetweenStars * static_cast<float>(earned), y, z);
  }
  // With every star earned the row keeps the place it had.
  const float x0 = XOf(*first);
  // Outlines past this number are not hidden here; the callers hide the whole row beforehand.
  const int32_t shown = all ? count() : earned + 1;
  for (int32_t i = 0; i < shown; ++i) {
    engine::SceneObject* outline = OutlineOf(stars[static_cast<size_t>(i)]);
    if (!outline) continue;
    outline->SetActive(true);
    Place(*outline, x0 + offsetBetweenStars * static_cast<float>(i), y, z);
    if (i < earned) Fill(stars[static_cast<size_t>(i)], fillDuration);
  }
}

}  // namespace game
