/*
 * Checks the count label over a fruit basket: its text, its colour, and the breathing between two
 * colours while the basket is empty. Fill changes the basket's list and then asks the controller
 * to refresh, since the label does not follow the list by itself. The controller passes the
 * refresh on to the displays below it, and the tests read the result from the label's shape. Time
 * matters for the breathing alone, so just those tests step the world for a while.
 */
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/view/Shape.h"
#include "game/orchard/FruitStorage.h"
#include "game/ui/FruitAmountDisplay.h"
#include "game/ui/FruitAmountDisplayController.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

const Color kEmpty = Color::red();
const Color kHalf = Color::yellow();

class FruitAmountDisplayTest : public TestWorld {
 protected:
  // These members are built from top to bottom, and AddDisplay uses both the basket and the labels
  // object, so the display has to come last.
  SceneObject& basketObject = Make("LemonBasket");
  game::FruitStorage& basket = basketObject.AddComponent<game::FruitStorage>();
  SceneObject& labels = Make("StorageLabels");
  game::FruitAmountDisplay& display = AddDisplay(basket);

  void SetUp() override {
    // Added once the label exists as a child, so that the controller can gather it when it wakes.
    labels.AddComponent<game::FruitAmountDisplayController>();
    basket.maxFruit = 10;
    Step();
  }

  game::FruitAmountDisplay& AddDisplay(game::FruitStorage& storage) {
    SceneObject& o = Make("Label", &labels.transform());
    auto& d = o.AddComponent<game::FruitAmountDisplay>();
    d.text = &o.AddComponent<Shape>(ShapeKind::Label, Vector3::one(), Color::white());
    // With one key at each end, the value 0 gives red, 1 gives yellow and anything between is a
    // blend.
    d.gradient.keys = {{0.0f, kEmpty}, {1.0f, kHalf}};
    d.breatheDuration = 0.5f;
    d._thisStorage = &storage;
    return d;
  }
  game::FruitAmountDisplayController& controller() {
    return *labels.GetComponent<game::FruitAmountDisplayController>();
  }
  // Brings the list to the wanted length from either side, then refreshes. It refreshes even when
  // the count is unchanged, which the breathing test relies on.
  void Fill(int count) {
    while (static_cast<int>(basket.fruitAmountInBasket.size()) > count) basket.fruitAmountInBasket.pop_back();
    while (static_cast<int>(basket.fruitAmountInBasket.size()) < count)
      basket.fruitAmountInBasket.push_back(&Make("Lemon").transform());
    controller().UpdateEmptinessUI();
  }
  Color labelColor() const { return display.text->color; }
};

// Compares red, green and blue and leaves alpha out.
void ExpectColor(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
}

struct ColourCase {
  const char* name;
  int capacity, count;
  bool breathes;
  // The position is the count divided by half the capacity: 1 of 10 gives 1 / 5 = 0.2 and 4 of 10
  // gives 0.8. At 5 of 10 the label is no longer warning and turns white.
  float gradientAt;  // below 0: white
};
std::ostream& operator<<(std::ostream& os, const ColourCase& c) { return os << c.name; }

class FruitAmountColours : public FruitAmountDisplayTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FruitAmountColours, TheLabelWarnsBelowHalfFull) {
  const ColourCase& c = GetParam();
  basket.maxFruit = c.capacity;
  Fill(c.count);
  EXPECT_EQ(display.text->text, std::to_string(c.count) + "/" + std::to_string(c.capacity));
  EXPECT_EQ(display.isBreathing(), c.breathes);
  // A breathing label changes colour with time, so its colour is left to the test below.
  if (!c.breathes)
    ExpectColor(labelColor(), c.gradientAt < 0.0f ? Color::white() : display.gradient.Evaluate(c.gradientAt));
}

// Five of ten is the first count that is white. A capacity of 1 has no step between, so it goes
// from breathing straight to white.
INSTANTIATE_TEST_SUITE_P(
    Counts, FruitAmountColours,
    ::testing::Values(ColourCase{"TenEmpty", 10, 0, true, 0.0f}, ColourCase{"TenOne", 10, 1, false, 0.2f},
                      ColourCase{"TenFour", 10, 4, false, 0.8f}, ColourCase{"TenFive", 10, 5, false, -1.0f},
                      ColourCase{"TenTen", 10, 10, false, -1.0f}, ColourCase{"OneEmpty", 1, 0, true, 0.0f},
                      ColourCase{"OneFull", 1, 1, false, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FruitAmountDisplayTest, AnEmptyBasketBreathesBackAndForthAlongTheGradient) {
  EXPECT_FALSE(display.sceneObject().activeSelf()) << "hidden until the first refresh";
  Fill(0);
  const RoutineHandle first = display.routine;
  Fill(0);
  EXPECT_EQ(display.routine, first) << "refreshing an empty basket starts no second breathing";
  // One breatheDuration carries the value from 0 to 1, and the next one carries it back to 0.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(display.currentGradientValue, 1.0f);
  ExpectColor(labelColor(), kHalf);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(display.currentGradientValue, 0.0f);
  ExpectColor(labelColor(), kEmpty);
}

TEST_F(FruitAmountDisplayTest, FruitArrivingStopsTheBreathingForGood) {
  Fill(0);
  // Stops partway through a breath, so the colour is between the two ends when the fruit arrives.
  // Six of ten is over half, and a breathing still running would paint over the white within the
  // second that follows.
  StepSeconds(0.2);
  Fill(6);
  EXPECT_FALSE(display.isBreathing());
  StepSeconds(1.0);
  ExpectColor(labelColor(), Color::white());
}

TEST_F(FruitAmountDisplayTest, TheLabelOfAnUnopenedBasketNeverShows) {
  SceneObject& strawberryObject = Make("StrawberryBasket");
  auto& strawberry = strawberryObject.AddComponent<game::FruitStorage>();
  // The basket's own object being inactive is what marks it as unopened.
  strawberryObject.SetActive(false);
  game::FruitAmountDisplay& hidden = AddDisplay(strawberry);
  controller().Awake();  // gathers the new label as the scene would have built it
  Step();
  // Several refreshes in a row, because a refresh is also what reveals the label of an open
  // basket.
  for (int i = 0; i < 3; ++i) controller().UpdateEmptinessUI();
  EXPECT_FALSE(hidden.sceneObject().activeSelf());
  EXPECT_TRUE(display.sceneObject().activeSelf());
  strawberryObject.SetActive(true);
  controller().UpdateEmptinessUI();
  EXPECT_TRUE(hidden.sceneObject().activeSelf());
}

}  // namespace
