// What the shop panels of the real level tell a player: the player rows say their
// level and what the next step brings, a free offer keeps its price in view, and
// the in-store panels read at the size of a 1280x720 window.

#include <algorithm>
#include <string>
#include <vector>

#include "content/ObjectNames.h"
#include "engine/core/FloatText.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/economy/UpgradeInstore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UpgradeUIController.h"
#include "support/GameFixture.h"
#include "support/PriceTexts.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::kFree;
using testing_support::kMoney;

namespace {

// The texts shown on a part of a panel: the labels of objects that are themselves
// shown, whether or not the panel around them is open.
void CollectTexts(const Transform& t, std::vector<std::string>& texts) {
  // Returning here drops the whole subtree, so a label that is active itself but sits under a
  // switched-off object is left out. Only the ancestors above the transform the search began at
  // are ignored.
  if (!t.sceneObject().activeSelf()) return;
  if (const auto* label = t.sceneObject().GetComponent<Label>(); label && !label->text.empty())
    texts.push_back(label->text);
  for (const Transform* child : t.children()) CollectTexts(*child, texts);
}

// The strings are copies taken at the moment of the call. After a purchase or a change of coins
// the row has to be read again, or the old texts are compared.
std::vector<std::string> Texts(const Transform& t) {
  std::vector<std::string> texts;
  CollectTexts(t, texts);
  return texts;
}

// A label has to match as a whole, so "LEVEL 1" does not count a label reading "LEVEL 10". The
// tests expect exact counts, which also catches the same text shown twice in one row.
int Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Counts labels that begin with the money prefix, whatever the amount. This lets a test demand
// that no price is left in a row without knowing which price might have stayed.
int CountPrices(const std::vector<std::string>& texts) {
  return static_cast<int>(
      std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with(kMoney); }));
}

class PanelTextsLevelTest : public GameFixture {
 protected:
  game::UpgradeUIController* rows = nullptr;

  // A negative tutorial stage counts as unset and is replaced by the stage of a new level, while a
  // stage the caller did set is kept. The ASSERT ends only this helper, not the test that called
  // it.
  void BootWith(game::SaveData save, Vector2 screen = {}) {
    if (save.tutorialStage < 0) save.tutorialStage = game::kTutorialStageOfANewLevel;
    LaunchIntoTheStore(save, screen);
    rows = world->FindObjectOfType<game::UIManager>()->upgradeButtonsUIController;
    ASSERT_NE(rows, nullptr);
  }
  const game::GameSettings& settings() const { return content->assets().settings; }
  Button& ButtonNamed(const char* name) { return *world->Find(name)->GetComponent<Button>(); }
  // The row is the direct parent of its buy button, so the texts gathered from it include both the
  // labels beside the button and those on the button itself.
  const Transform& Row(const Button& buy) { return *buy.transform().parent(); }
  // The level is the index into the speed table. at() throws for a level past the end, so a test
  // for the last level must not ask for the speed of the one after it.
  std::string Speed(int32_t level) const {
    return FloatText(settings().characterSpeedUpgrade.at(static_cast<size_t>(level)).characterSpeed);
  }
};

TEST_F(PanelTextsLevelTest, AfterBuyingSpeedItsRowShowsTheNewLevelWhatTheNextBringsAndThePriceBesideTheFreeOffer) {
  game::SaveData save;
  // The balance is exactly the cost of the first step. Before the purchase the row must show that
  // price as covered, and afterwards the coins are spent, which is why the checks further down
  // expect the free offer.
  save.coin = settings().characterSpeedUpgrade.at(0).characterSpeedUpgradeCosts;
  BootWith(save);
  std::vector<std::string> speed = Texts(Row(*rows->playerUpgradeButton));
  EXPECT_EQ(Count(speed, "LEVEL 0"), 1);
  EXPECT_EQ(Count(speed, Speed(0) + " \u2192 " + Speed(1) + " m/s"), 1);
  EXPECT_EQ(CountPrices(speed), 1) << "a price the balance covers shows once, on the button";

  // The texts above were read without this click. To buy, the test goes the way a player does: the
  // HUD's button first, half a second for the panel, then the button in the row.
  ASSERT_EQ(ButtonNamed(content::names::kPlayerUpgradeButton).Click(), ClickOutcome::Clicked);
  StepSeconds(0.5);
  ASSERT_EQ(rows->playerUpgradeButton->Click(), ClickOutcome::Clicked);
  Step();
  ASSERT_EQ(ReadSave().playerLevel, 1);
  speed = Texts(Row(*rows->playerUpgradeButton));
  EXPECT_EQ(Count(speed, kFree), 1);
  EXPECT_EQ(Count(speed, "LEVEL 1"), 1);
  EXPECT_EQ(Count(speed, Speed(1) + " \u2192 " + Speed(2) + " m/s"), 1);
  // A table entry holds the cost of leaving its level: entry 0 paid for going from level 0 to 1,
  // so at level 1 the price on show is that of entry 1.
  const int32_t next = settings().characterSpeedUpgrade.at(1).characterSpeedUpgradeCosts;
  EXPECT_EQ(Count(speed, kMoney + std::to_string(next)), 1) << "the free offer keeps its price beside it";

  // The speed purchase must leave the neighbouring row alone, so the stack row still stands at
  // level 0 and offers the step from entry 0 to entry 1.
  const std::vector<std::string> stack = Texts(Row(*rows->stackLevelUpgradeButton));
  EXPECT_EQ(Count(stack, "LEVEL 0"), 1);
  EXPECT_EQ(Count(stack, std::to_string(settings().stackUpgrade.at(0).stackLimit) + " \u2192 " +
                             std::to_string(settings().stackUpgrade.at(1).stackLimit) + " FRUIT"),
            1);
}

TEST_F(PanelTextsLevelTest, AtTheLastLevelARowShowsMaxAndWhatItHasWithNoPrice) {
  game::SaveData save;
  // Levels count from 0, so the last one is the table's size less one: with five entries it would
  // be 4. The row then shows one speed without an arrow, as there is no next entry to name.
  const auto top = static_cast<int32_t>(settings().characterSpeedUpgrade.size()) - 1;
  save.playerLevel = top;
  BootWith(save);
  const std::vector<std::string> speed = Texts(Row(*rows->playerUpgradeButton));
  EXPECT_EQ(Count(speed, "MAX"), 1);
  EXPECT_EQ(Count(speed, "LEVEL " + std::to_string(top)), 1);
  EXPECT_EQ(Count(speed, Speed(top) + " m/s"), 1);
  EXPECT_EQ(CountPrices(speed), 0);
}

TEST_F(PanelTextsLevelTest, EveryFurnitureRowOfferedFreeStillShowsItsPriceAndABoughtOneShowsNone) {
  BootWith({});
  std::vector<game::BuyingFurniture*> shop = world->FindObjectsOfType<game::BuyingFurniture>(true);
  ASSERT_EQ(shop.size(), 6u);
  for (game::BuyingFurniture* row : shop) {
    const std::vector<std::string> texts = Texts(row->transform());
    const int32_t cost = row->furniture->GetComponent<game::Furniture>()->GetCost();
    EXPECT_EQ(Count(texts, kFree), 1) << row->sceneObject().name;
    EXPECT_EQ(Count(texts, kMoney + std::to_string(cost)), 1) << row->sceneObject().name;
  }

  // One row stands for the rest. It is handed exactly its own cost, so the free label must go
  // while the number of matching prices stays at one.
  game::BuyingFurniture& row = *shop.front();
  const int32_t cost = row.furniture->GetComponent<game::Furniture>()->GetCost();
  world->system<game::EventManager>().OnCoinCollected(cost);
  std::vector<std::string> texts = Texts(row.transform());
  EXPECT_EQ(Count(texts, kFree), 0);
  EXPECT_EQ(Count(texts, kMoney + std::to_string(cost)), 1) << "covered: the price once, on the button";
  // Buy is called on the row itself, so this part needs neither an open window nor a button that
  // can be reached.
  row.Buy();
  texts = Texts(row.transform());
  EXPECT_EQ(CountPrices(texts), 0) << "bought: no price";
  EXPECT_EQ(Count(texts, "OWNED"), 1);
}

TEST_F(PanelTextsLevelTest, TheFurnitureWindowCoversThePlayerUpgradeButton) {
  BootWith({});
  ASSERT_EQ(ButtonNamed(content::names::kFurnitureShopButton).Click(), ClickOutcome::Clicked);
  StepSeconds(0.5);
  const auto& upgrades = *world->Find(content::names::kPlayerUpgradeButton)->GetComponent<RectTransform>();
  std::vector<UiRaycastResult> hits;
  // The point lies 4 to the right of the button's pivot and 4 below it, as y grows upwards. The
  // first hit is taken as the frontmost, so finding the backdrop there means it lies over the
  // button.
  world->system<UiSystem>().RaycastAll(upgrades.screenPivot() + Vector2{4.0f, -4.0f}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().sceneObject->name, "Backdrop") << "the dimmed backdrop is in front of every button";
}

// The store view as a 1280x720 window shows it: the portrait game area of 405x720 pixels.
TEST_F(PanelTextsLevelTest, EveryInStorePanelReadsAtTheSizeOfA720pWindowAndSitsWholeInTheStoreView) {
  constexpr float kWidth = 405.0f;
  constexpr float kHeight = 720.0f;
  constexpr float kSmallestText = 16.0f;
  constexpr float kSmallestTarget = 36.0f;
  // Screen y grows upwards, so this is the highest a panel's top edge may reach. 320 units of a
  // 1080-wide layout shrink to 320 * 405 / 1080 = 120 pixels, which leaves 720 - 120 = 600.
  constexpr float kUnderTheHudButtons = kHeight - 320.0f * kWidth / 1080.0f;
  game::SaveData save;
  save.zonesOpened.fill(true);  // all three tanks stand
  BootWith(save, {kWidth, kHeight});
  const std::vector<game::UpgradeInstore*> points = world->FindObjectsOfType<game::UpgradeInstore>();
  ASSERT_EQ(points.size(), 5u) << "three tanks, the worker spot and the seat spot";
  for (game::UpgradeInstore* point : points) {
    // Each panel is opened alone, given a step before it is measured, and closed again at the end
    // of the loop, so that no two are open together.
    SceneObject& panel = *point->GetUI();
    panel.SetActive(true);
    Step();
    // The first label found in the panel serves as its name in the failure messages.
    const std::string name = panel.GetComponentInChildren<Label>()->text;
    const Rect whole = panel.GetComponent<RectTransform>()->screenRect();
    EXPECT_GE(whole.x, 0.0f) << name;
    EXPECT_LE(whole.xMax(), kWidth) << name;
    EXPECT_GE(whole.y, 0.0f) << name;
    EXPECT_LE(whole.yMax(), kUnderTheHudButtons) << name << ": the HUD's buttons would cover it";
    for (const Label* label : panel.GetComponentsInChildren<Label>(true)) {
      const auto& rect = *label->sceneObject().GetComponent<RectTransform>();
      // The font size is in the label's own units, and the ratio of its height on screen to its
      // own height turns it into pixels. Size 48 in a label 100 high that covers 37.5 pixels comes
      // to 18, above the limit of 16.
      const float pixels = label->fontSize * rect.screenRect().height / rect.rect().height;
      EXPECT_GE(pixels, kSmallestText) << name << ", " << label->sceneObject().name;
    }
    for (const Button* button : panel.GetComponentsInChildren<Button>(true)) {
      const Rect target = button->sceneObject().GetComponent<RectTransform>()->screenRect();
      // The shorter side decides: a button of 200 by 30 pixels fails at 30, however wide it is.
      EXPECT_GE(std::min(target.width, target.height), kSmallestTarget) << name << ", " << button->sceneObject().name;
    }
    panel.SetActive(false);
  }
}

}  // namespace
