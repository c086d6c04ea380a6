/*
 * Feeds hand-made display values to the UI manager and checks what the upgrade rows then show:
 * texts, prices, whether a button can be pressed, and the indicator for the player's upgrades. The
 * manager passes the values on to the row controller, whose fields the fixture has pointed at
 * plain labels and buttons. No balance or save takes part; whether a step is affordable or the
 * last one is simply given as input.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/UIManager.h"
#include "game/core/UpgradeDisplayValues.h"
#include "game/ui/UpgradeUIController.h"
#include "support/PriceTexts.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::kFree;
using testing_support::kMoney;
using testing_support::TestWorld;

namespace {

class UpgradePanelTest : public TestWorld {
 protected:
  // The members are built in the order they are declared, after the base that supplies Make, so
  // SetUp can already take the address of each of them.
  game::UpgradeUIController& rows = Make("rows").AddComponent<game::UpgradeUIController>();
  game::UIManager& ui = Make("ui").AddComponent<game::UIManager>();
  SceneObject& indicator = Make("indicator");

  Label& NewLabel(const char* name) { return Make(name).AddComponent<Label>(); }
  Button& NewButton(const char* name) { return Make(name).AddComponent<Button>(); }

  Button& lemonadeButton = NewButton("lemonadeButton");
  Label& lemonadeLevel = NewLabel("lemonadeLevel");
  Label& lemonadePrice = NewLabel("lemonadePrice");
  Label& lemonadePrep = NewLabel("lemonadePrep");
  Label& lemonadeSell = NewLabel("lemonadeSell");
  Label& lemonadeList = NewLabel("lemonadeList");
  Button& workerButton = NewButton("workerButton");
  Label& workerPrice = NewLabel("workerPrice");
  Button& speedButton = NewButton("speedButton");
  Label& speedPrice = NewLabel("speedPrice");
  Button& stackButton = NewButton("stackButton");
  Label& stackPrice = NewLabel("stackPrice");

  void SetUp() override {
    rows.lemonadeLevelButton = &lemonadeButton;
    rows.lemonadeLevelText = &lemonadeLevel;
    rows.lemonadeLevelPrice = &lemonadePrice;
    rows.lemonadePrepTime = &lemonadePrep;
    rows.lemonadeSellPrice = &lemonadeSell;
    rows.lemonadeListPrice = &lemonadeList;
    rows.workerCountButton = &workerButton;
    rows.workerPrice = &workerPrice;
    rows.playerUpgradeButton = &speedButton;
    rows.playerSpeedPrice = &speedPrice;
    rows.stackLevelUpgradeButton = &stackButton;
    rows.playerStackPrice = &stackPrice;
    rows.playerUpgradableIndicator = &indicator;
    // The tests call only the manager, and this pointer is its way to the rows. It has to be set
    // before the first refresh.
    ui.upgradeButtonsUIController = &rows;
    Step();
  }
};

// The price is either the word "cost", which stands for the row's own amount, or the literal text
// expected. One case can so serve two rows with different costs, 60 for the lemonade and 300 for
// the workers.
struct RowCase {
  std::string name;
  bool affordable;
  bool last;
  std::string price;  // what the price label ends with
  bool interactable;
};
// GoogleTest prints parameters through this operator, so a failure names the case instead of
// dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const RowCase& c) { return os << c.name; }

class UpgradeRowTest : public UpgradePanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UpgradeRowTest, StoreRowsShowThePriceTheFreeLabelOrMax) {
  const RowCase& c = GetParam();
  game::UpgradeDisplayValues v;
  // In order: level, cost, affordable, last, preparation time and selling price. For the first
  // case this gives "LEVEL 0", a price of 60, "2.5s" and a selling price of 7.
  v.lemonade = {0, 60, c.affordable, c.last, 2.5f, 7.0f};
  v.workers = {1, 300, c.affordable, c.last};
  ui.SetUpgradeLevelsAndCosts(v);
  EXPECT_EQ(lemonadeLevel.text, "LEVEL 0");
  EXPECT_EQ(lemonadePrep.text, "2.5s");
  EXPECT_EQ(lemonadeSell.text, kMoney + "7");
  EXPECT_EQ(lemonadePrice.text, c.price == "cost" ? kMoney + "60" : c.price);
  EXPECT_EQ(lemonadeButton.interactable, c.interactable);
  EXPECT_EQ(lemonadeList.text, c.price == kFree ? kMoney + "60" : "") << "the price stands beside a free offer only";
  EXPECT_EQ(workerPrice.text, c.price == "cost" ? kMoney + "300" : c.price);
  // A step that is not affordable must keep its button working, since the free offer is taken
  // through it. Only the last level closes it.
  EXPECT_EQ(workerButton.interactable, c.interactable);
}

// The third case sets both flags, which shows that the last level wins over an affordable price.
// The function at the end turns each name into part of the test's name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, UpgradeRowTest,
                         ::testing::Values(RowCase{"Affordable", true, false, "cost", true},
                                           RowCase{"NotAffordableIsFreeThroughAnAd", false, false, kFree, true},
                                           RowCase{"LastLevelEvenWhenAffordable", true, true, "MAX", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UpgradePanelTest, WholePreparationTimesHaveNoFractionAndARefreshReopensAClosedRow) {
  game::UpgradeDisplayValues v;
  v.lemonade = {4, 0, true, true, 3.0f, 12.0f};
  ui.SetUpgradeLevelsAndCosts(v);
  EXPECT_EQ(lemonadePrep.text, "3s");
  EXPECT_EQ(lemonadeLevel.text, "LEVEL 4");
  EXPECT_FALSE(lemonadeButton.interactable);
  // The same row goes from the last level back to one with a next step. The refresh must switch
  // the button on again, not only off, and must keep both decimals of 2.75 where 3.0 lost its
  // fraction.
  v.lemonade = {3, 90, false, false, 2.75f, 10.0f};
  ui.SetUpgradeLevelsAndCosts(v);
  EXPECT_TRUE(lemonadeButton.interactable);
  EXPECT_EQ(lemonadePrep.text, "2.75s");
}

// Each row is given as level, cost, affordable and last. The price texts are written out in full
// here, as the two rows differ within a single case.
struct IndicatorCase {
  std::string name;
  game::UpgradeRowValues speed;
  game::UpgradeRowValues stack;
  bool shown;
  std::string speedPrice;
  std::string stackPrice;
};
std::ostream& operator<<(std::ostream& os, const IndicatorCase& c) { return os << c.name; }

class PlayerIndicatorTest : public UpgradePanelTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(PlayerIndicatorTest, ShowsWhenSpeedOrStackCanBeBoughtWithCoins) {
  const IndicatorCase& c = GetParam();
  game::UpgradeDisplayValues v;
  v.speed = c.speed;
  v.stack = c.stack;
  ui.SetUpgradeLevelsAndCosts(v);
  // A row counts towards the indicator only if it is affordable and not at its last level. In the
  // second case speed is affordable but at its last level and stack is not affordable, so the
  // indicator stays hidden.
  EXPECT_EQ(indicator.activeSelf(), c.shown);
  EXPECT_EQ(speedPrice.text, c.speedPrice);
  EXPECT_EQ(stackPrice.text, c.stackPrice);
  // What the coins cover plays no part here: a row on a free offer can be pressed, while one at
  // its last level cannot, even when marked affordable.
  EXPECT_EQ(speedButton.interactable, !c.speed.last);
  EXPECT_EQ(stackButton.interactable, !c.stack.last);
}

// The first and third cases each have a single row that can be bought, speed in one and stack in
// the other, so either must be enough by itself to show the indicator.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerIndicatorTest,
    ::testing::Values(
        IndicatorCase{
            "SpeedAffordableStackAtMax", {1, 50, true, false}, {4, 90, true, true}, true, kMoney + "50", "MAX"},
        IndicatorCase{"SpeedAtMaxStackNotAffordable", {5, 80, true, true}, {0, 40, false, false}, false, "MAX", kFree},
        IndicatorCase{"StackAloneAffordable", {0, 50, false, false}, {0, 40, true, false}, true, kFree, kMoney + "40"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
