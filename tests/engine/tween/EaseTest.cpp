/*
 * Checks the easing curves by sampling EaseValue across one hand-written table of curves, then by
 * comparing chosen points with values worked out by hand. The table drives the end-point, range
 * and name tests, and a small predicate takes the curves that may leave the range 0 to 1 out of
 * the range test. The tests share no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// A curve added to Ease must be added here by hand: nothing ties this array to the enum, so a
// missing one would simply go untested.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

bool Overshoots(Ease e) {
  return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::InElastic ||
         e == Ease::OutElastic || e == Ease::InOutElastic;
}

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << "progress before the start clamps";
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << "progress past the end clamps";
    // Close to the ends the curve is close to its end values: no jump at either end.
    EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f);
    // 1 - 1e-6 is still below 1 as a float, so the clamp does not answer here. The margin leaves
    // room for steep ends: a circular ease-in, 1 - sqrt(1 - t*t), is still about 0.0014 short.
    EXPECT_NEAR(EaseValue(e, 1.0f - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(EaseTest, CurvesWithoutOvershootStayWithinZeroAndOne) {
  for (Ease e : kAll) {
    if (Overshoots(e)) continue;
    SCOPED_TRACE(std::string(EaseName(e)));
    for (int i = 1; i < 100; ++i) {
      const float v = EaseValue(e, i / 100.0f);
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
    }
  }
}

TEST(EaseTest, KnownValuesOfTheCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InExpo at 0.5 is 2 to the
  // power -5.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},  {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 1.0f / 32.0f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InOutBack, 0.5f, 0.5f},     {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "InBack pulls back before going";
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots before settling";
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
  // ParseEase gives an optional, and an empty one never equals a curve, so a failed parse fails
  // here too.
  for (Ease e : kAll) EXPECT_EQ(ParseEase(EaseName(e)), e);
  EXPECT_EQ(ParseEase("OutQuad"), Ease::OutQuad);
  EXPECT_FALSE(ParseEase("outquad").has_value());
  EXPECT_FALSE(ParseEase("").has_value());
}

}  // namespace
