#pragma once
// A value between a minimum and a maximum shown by a fill rect (level progress,
// upgrade progress). The value is always inside the range, and whole when asked;
// listeners hear every change.

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component {
 public:
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const { return _value; }
  // Clamped to the range (and rounded when whole numbers are on); listeners are told
  // only when the stored value changes. Not-a-number is refused with a warning.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value lies in the range, 0..1 (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  // A bound that would pass the other is refused with a warning; use SetRange to move both.
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetRange(float min, float max);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  // The rect stretched from the slider's start to the value; its anchors follow the value.
  RectTransform* fillRect() const { return _fillRect; }
  void SetFillRect(RectTransform* fill);

  void Awake() override;
  void OnDestroy() override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void UpdateFill();
  bool RangeOk(float min, float max, const char* what);

  float _value = 0.0f;
  float _min = 0.0f;
  float _max = 1.0f;
  bool _wholeNumbers = false;
  RectTransform* _fillRect = nullptr;
};

}  // namespace engine
