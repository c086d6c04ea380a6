#pragma once
// The easing curves a tween can follow: linear and the classic in/out set, each
// mapping play progress in 0..1 to how far the value has come (0 at the start,
// 1 at the end; Back and Elastic overshoot in between).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of progress t. Progress at or before 0 gives exactly 0 and at
// or past 1 exactly 1, so a tween always lands on its start and end values.
// Every tween's step asks for it, so the default ease is inlined here; EaseCurve
// does the rest (the same arithmetic for every ease, OutQuad included).
float EaseCurve(Ease ease, float t);
inline float EaseValue(Ease ease, float t) {
  if (ease == Ease::OutQuad && t > 0.0f && t < 1.0f) return t * (2.0f - t);
  return EaseCurve(ease, t);
}

// Names as settings files spell them ("OutQuad", "InOutSine", ...).
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
