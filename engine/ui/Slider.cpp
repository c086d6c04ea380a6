/*
 * Keeps a number within a range and mirrors it into the anchors of a fill rect. Changes to the
 * value, the bounds or the rounding all end in Set, which constrains, stores, updates the fill and
 * then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
  v = v < _min ? _min : (v > _max ? _max : v);
  if (_wholeNumbers) v = std::round(v);
  // Rounding may step out of a range with fractional bounds.
  if (v < _min) v = std::ceil(_min);
  // In the range 0.5 to 2.5, the value 2.5 rounds to 3 and is brought back to 2 here.
  if (v > _max) v = std::floor(_max);
  return v;
}

void Slider::Set(float v, bool notify) {
  // Comparisons with NaN are false, so it would pass straight through the clamps in Constrain.
  if (std::isnan(v)) {
    world().log().LogWarning("Slider '" + sceneObject().name + "': value is not a number; kept " +
                             std::to_string(_value));
    return;
  }
  const float next = Constrain(v);
  const bool changed = next != _value;
  _value = next;
  UpdateFill();
  // Comes last, so a listener that reads the slider or sets it again finds the value and fill
  // already updated.
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// The test also avoids dividing by zero when both bounds are equal, which RangeOk permits.
float Slider::normalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) {
  if (std::isnan(normalized)) {
    Set(normalized, true);  // refuses with the warning
    return;
  }
  Set(_min + (_max - _min) * normalized, true);
}

bool Slider::RangeOk(float min, float max, const char* what) {
  if (std::isfinite(min) && std::isfinite(max) && min <= max) return true;
  world().log().LogWarning("Slider '" + sceneObject().name + "': " + what + " would give the range " +
                           std::to_string(min) + " .. " + std::to_string(max) + "; kept " +
                           std::to_string(_min) + " .. " + std::to_string(_max));
  return false;
}

void Slider::SetMinValue(float min) { SetRange(min, _max); }
void Slider::SetMaxValue(float max) { SetRange(_min, max); }

void Slider::SetRange(float min, float max) {
  if (!RangeOk(min, max, "the new bounds")) return;
  _min = min;
  _max = max;
  // Fits the old value to the new bounds: 8 becomes 5 when the range shrinks to 0..5, and
  // listeners hear of it; a value that still fits raises no event.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  UpdateFill();
}

void Slider::Awake() { UpdateFill(); }

void Slider::OnDestroy() { _fillRect = nullptr; }

void Slider::UpdateFill() {
  if (!_fillRect) return;
  const float t = normalizedValue();
  RectTransform& f = *_fillRect;
  switch (direction) {
    case SliderDirection::LeftToRight: f.anchorMin = {0.0f, 0.0f}; f.anchorMax = {t, 1.0f}; break;
    // At t = 0.25 the anchors run from 0.75 to 1, so the fill grows leftwards from the right edge.
    case SliderDirection::RightToLeft: f.anchorMin = {1.0f - t, 0.0f}; f.anchorMax = {1.0f, 1.0f}; break;
    case SliderDirection::BottomToTop: f.anchorMin = {0.0f, 0.0f}; f.anchorMax = {1.0f, t}; break;
    case SliderDirection::TopToBottom: f.anchorMin = {0.0f, 1.0f - t}; f.anchorMax = {1.0f, 1.0f}; break;
  }
}

}  // namespace engine
