// Labels, images, sliders, groups and the listener list: the element state a renderer
// and the game read.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

class Elements : public testing_support::UiWorld {};

// --- Labels ---------------------------------------------------------------------

TEST_F(Elements, LabelKeepsSpriteTagsVerbatimAndSplitsThemForDrawing) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& label = MakeElement("Price", canvas.transform(), 0, 0, 200, 50).AddComponent<Label>();
  const std::string price = "<sprite=\"MonnehBlack\" name=\"MonnehBlack\">250";
  label.text = price;
  EXPECT_EQ(label.text, price);
  // The sprite run holds just the sprite's name, while label.text keeps the full tag.
  EXPECT_EQ(label.runs(), (std::vector<RichTextRun>{{RichTextRunKind::Sprite, "MonnehBlack"},
                                                    {RichTextRunKind::Text, "250"}}));
  EXPECT_EQ(label.plainText(), "250");
  // With rich text off, the same string comes back as a single text run with the tag left in.
  label.richText = false;
  EXPECT_EQ(label.runs(), (std::vector<RichTextRun>{{RichTextRunKind::Text, price}}));
}

struct RichCase {
  const char* text;
  std::vector<RichTextRun> runs;
};

TEST(RichTextParse, SplitsTextAndSpritesAndDropsOtherTags) {
  using K = RichTextRunKind;
  // The name attribute wins over the sprite value, so Atlas with Icon gives Icon, and an unquoted
  // value such as Coin is accepted. Dropped tags do not split the text around them, so "MAX now"
  // is one run. A "<" that opens no complete tag stays as text, and empty input gives no runs.
  const RichCase cases[] = {
      {"plain", {{K::Text, "plain"}}},
      {"", {}},
      {"+12<sprite=\"MonnehBlack\" name=\"MonnehBlack\">", {{K::Text, "+12"}, {K::Sprite, "MonnehBlack"}}},
      {"<sprite=\"Rewarded\" name=\"Rewarded\">FREE", {{K::Sprite, "Rewarded"}, {K::Text, "FREE"}}},
      {"<sprite name=\"Star\"> x<sprite=Coin>", {{K::Sprite, "Star"}, {K::Text, " x"}, {K::Sprite, "Coin"}}},
      {"<sprite=\"Atlas\" name=\"Icon\">", {{K::Sprite, "Icon"}}},
      {"<b>MAX</b> <color=#FF0000>now</color>", {{K::Text, "MAX now"}}},
      {"1 < 2 and 3 > 2", {{K::Text, "1 < 2 and 3 > 2"}}},
      {"open <sprite", {{K::Text, "open <sprite"}}},
  };
  for (const RichCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RichText::Parse(c.text), c.runs);
  }
}

// --- Images ---------------------------------------------------------------------

TEST_F(Elements, FillAmountStaysInRangeAndRefusesNotANumber) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& bar = MakeImage("TimerFill", canvas.transform(), 100, 100, 200, 40);
  bar.type = ImageType::Filled;
  bar.SetFillAmount(0.25f);
  EXPECT_EQ(bar.fillAmount(), 0.25f);
  // A quarter of the 200 width is 50, measured from the left edge at 100. From the right edge the
  // part starts at 100 + 200 - 50 = 250, and a vertical fill takes a quarter of the 40 height,
  // which is 10.
  EXPECT_EQ(bar.filledScreenRect(), Rect(100, 100, 50, 40));
  bar.fillOrigin = FillOrigin::Right;
  EXPECT_EQ(bar.filledScreenRect(), Rect(250, 100, 50, 40));
  bar.fillMethod = FillMethod::Vertical;
  bar.fillOrigin = FillOrigin::Bottom;
  EXPECT_EQ(bar.filledScreenRect(), Rect(100, 100, 200, 10));

  bar.SetFillAmount(1.5f);
  EXPECT_EQ(bar.fillAmount(), 1.0f);
  bar.SetFillAmount(-0.5f);
  EXPECT_EQ(bar.fillAmount(), 0.0f);
  bar.SetFillAmount(0.5f);
  // NaN compares false with both bounds, so clamping alone cannot be relied on to stop it. The
  // call is ignored, the fill stays at 0.5 and the log names the object.
  bar.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(bar.fillAmount(), 0.5f);
  EXPECT_TRUE(world.log().Contains("TimerFill"));
}

TEST_F(Elements, HidingAFilledImageKeepsItsFill) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& bar = MakeImage("Bar", canvas.transform(), 0, 0, 100, 10);
  bar.SetFillAmount(0.3f);
  bar.sceneObject().SetActive(false);
  Step();
  bar.sceneObject().SetActive(true);
  EXPECT_EQ(bar.fillAmount(), 0.3f);
}

// --- Groups ---------------------------------------------------------------------

TEST_F(Elements, EffectiveAlphaMultipliesThroughNestedGroups) {
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& window = MakeElement("Window", canvas.transform(), 0, 0, 500, 500);
  auto& windowGroup = window.AddComponent<CanvasGroup>();
  SceneObject& row = MakeElement("Row", window.transform(), 0, 0, 500, 100);
  auto& rowGroup = row.AddComponent<CanvasGroup>();
  Image& icon = MakeImage("Icon", row.transform(), 0, 0, 50, 50);
  auto& label = MakeElement("Text", row.transform(), 60, 0, 200, 50).AddComponent<Label>();

  // Alphas multiply along the chain: the icon has 0.8 x 0.5 x 0.5 = 0.2 and the label 0.5 x 0.5 x
  // 0.5 = 0.125. The render color changes only the alpha and keeps red, green and blue.
  windowGroup.SetAlpha(0.5f);
  rowGroup.SetAlpha(0.5f);
  icon.color = Color(1, 0, 0, 0.8f);
  label.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(label.effectiveAlpha(), 0.125f);
  EXPECT_EQ(icon.renderColor(), Color(1, 0, 0, 0.2f));
  EXPECT_FLOAT_EQ(rowGroup.effectiveAlpha(), 0.25f);

  // Cutting off the window's 0.5 leaves 0.8 x 0.5 = 0.4 for the icon. Disabling the window group
  // below gives the same number by another route.
  rowGroup.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.4f);
  rowGroup.ignoreParentGroups = false;
  windowGroup.SetEnabled(false);  // a disabled group has no say
  EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.4f);
}

TEST_F(Elements, GroupAlphaIsClampedAndRefusesNotANumber) {
  auto& group = Make("Fader").AddComponent<CanvasGroup>();
  group.SetAlpha(2.0f);
  EXPECT_EQ(group.alpha(), 1.0f);
  group.SetAlpha(-1.0f);
  EXPECT_EQ(group.alpha(), 0.0f);
  // NaN leaves the last accepted alpha in place, which is 0 here, and logs a message with the
  // object's name.
  group.SetAlpha(std::nanf(""));
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_TRUE(world.log().Contains("Fader"));
}

// --- Sliders --------------------------------------------------------------------

class SliderTest : public testing_support::UiWorld {
 protected:
  void SetUp() override {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& o = MakeElement("Progress", canvas.transform(), 100, 100, 400, 20);
    slider = &o.AddComponent<Slider>();
    SceneObject& fill = Make("Fill", &o.transform());
    fillRect = &fill.AddComponent<RectTransform>();
    // With a zero sizeDelta the fill adds nothing to its anchored size, so its width is purely the
    // value's share of the slider's 400 units.
    fillRect->sizeDelta = {0, 0};
    slider->SetFillRect(fillRect);
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fillRect = nullptr;
  std::vector<float> heard;
};

struct SliderCase {
  const char* name;
  float min, max;
  bool whole;
  float set;
  float expected;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedWhenWhole) {
  // Rounding and clamping have to agree on a result inside the range: 12.2 ends at 10, and 2.4
  // within 0.5 to 2.5 ends at 2.
  const SliderCase cases[] = {
      {"inside", 0, 1, false, 0.25f, 0.25f},      {"above", 0, 1, false, 3.0f, 1.0f},
      {"below", 0, 1, false, -2.0f, 0.0f},        {"whole rounds", 0, 10, true, 3.6f, 4.0f},
      {"whole clamps", 0, 10, true, 12.2f, 10.0f}, {"fractional bounds", 0.5f, 2.5f, true, 2.4f, 2.0f},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Range and rounding are set before the value, because SetValue applies the limits in force
    // when it is called.
    slider->SetRange(c.min, c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected);
  }
}

TEST_F(SliderTest, NotifiesOnlyWhenTheValueChanges) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7.0f);
  slider->SetValue(8.0f);  // still clamped to 1: no change
  slider->SetValueWithoutNotify(0.1f);
  // The repeated 0.5 is silent, 7 is heard as the clamped 1, 8 clamps to the same 1, and 0.1 was
  // set without notice. That leaves two entries.
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(slider->value(), 0.1f);
  // Narrowing the range moves the value, and that is a change too.
  slider->SetValue(0.9f);
  // The value 0.9 no longer fits and is pulled down to 0.5, which listeners hear like any other
  // change.
  slider->SetRange(0.0f, 0.5f);
  EXPECT_EQ(heard.back(), 0.5f);
}

TEST_F(SliderTest, FillRectFollowsTheValue) {
  slider->SetValue(0.25f);
  // A quarter of the slider's 400 width is 100, starting at the slider's own left edge.
  EXPECT_EQ(fillRect->screenRect(), Rect(100, 100, 100, 20));
  slider->SetRange(0, 4);
  slider->SetValue(4);
  EXPECT_EQ(fillRect->screenRect(), Rect(100, 100, 400, 20));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, BadRangeOrValueIsRefusedAndKeepsTheOldOne) {
  slider->SetValue(0.5f);
  slider->SetMinValue(2.0f);  // past the maximum
  // The range is refused as a whole: the infinite maximum also keeps the valid minimum of 5 from
  // being applied.
  slider->SetRange(5.0f, std::numeric_limits<float>::infinity());
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(slider->minValue(), 0.0f);
  EXPECT_EQ(slider->maxValue(), 1.0f);
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(world.log().Contains("Progress"));
}

// --- Listener lists -------------------------------------------------------------

TEST(UiEventListeners, ListenersMayChangeTheListWhileItIsCalled) {
  UiEvent<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference, because the real id
  // exists only after the second listener is added.
  UiEvent<int>::ListenerId second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);                                      // not yet called: skipped
    event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });  // next call only
  });
  second = event.AddListener([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  // What remains is the first listener and the late one, which was added during the call but has
  // not run yet.
  EXPECT_EQ(event.listenerCount(), 2);
  calls.clear();
  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_TRUE(calls.empty());
  // An empty callback is not stored, and 0 is returned in place of a listener id.
  EXPECT_EQ(event.AddListener(nullptr), 0);
}

}  // namespace
