/*
 * Builds the upgrade window and connects it to the upgrade logic. Each row is made with empty
 * labels for its changing texts, and pointers to those labels and to its button go to an
 * UpgradeUIController. Purchases take another path: a press on a row's button calls the
 * UpgradeManager directly. The controller is returned so that the caller can finish its wiring.
 */
#include "content/scenes/PlayerUpgradePanel.h"

#include "content/ObjectNames.h"
#include "content/parts/HudWindow.h"
#include "content/parts/UiParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/UpgradeManager.h"
#include "game/ui/UpgradeUIController.h"

namespace content {

namespace {

const engine::Color kPanel = engine::Color::FromBytes(255, 248, 230);
const engine::Color kInk = engine::Color::FromBytes(70, 48, 30);
// The buy buttons' colour.
const engine::Color kBuy = engine::Color::FromBytes(255, 152, 0);  // apart from the green of the ad mark

const engine::Color kEffect = engine::Color::FromBytes(60, 150, 70);

// The pieces of a row that are needed after it is built: the button to listen to and the labels
// whose text changes. The background and the caption are left out because nothing here touches
// them again. The world owns all of these objects.
struct Row {
  engine::Button* button = nullptr;
  engine::Label* price = nullptr;
  engine::Label* listPrice = nullptr;
  engine::Label* level = nullptr;
  engine::Label* effect = nullptr;
};

// On the left the caption, the level and what the next step brings; on the right
// the buy button showing the price, and under it the price of a free offer.
Row AddRow(engine::World& world, engine::Transform& window, const char* name, const char* caption, float y) {
  // At 800 wide the row leaves 50 on each side of the 900 wide window. Rows are 220 high and
  // placed 240 apart, at 170 and -70, which leaves a gap of 20.
  engine::RectTransform& row = AddRect(world, name, window, {0.5f, 0.5f}, {0.0f, y}, {800.0f, 220.0f});
  AddImage(row, engine::Color::FromBytes(240, 226, 196));
  engine::Transform& r = row.transform();
  AddLabel(AddRect(world, "Caption", r, {0.0f, 0.5f}, {40.0f, 52.0f}, {360.0f, 80.0f}), engine::TextAlignment::Left,
           60.0f, caption, kInk);
  // Starts empty, like the effect and both prices; the text is for whoever holds the returned
  // pointers to set.
  engine::Label& level = AddLabel(AddRect(world, "Level", r, {0.0f, 0.5f}, {40.0f, -8.0f}, {360.0f, 50.0f}),
                                  engine::TextAlignment::Left, 40.0f, "", kInk);
  engine::Label& effect = AddLabel(AddRect(world, "Effect", r, {0.0f, 0.5f}, {40.0f, -60.0f}, {360.0f, 50.0f}),
                                   engine::TextAlignment::Left, 40.0f, "", kEffect);
  engine::Button& buy =
      AddTextButton(world, content::names::kBuyButton, r, {1.0f, 0.5f}, {-25.0f, 22.0f}, {360.0f, 130.0f}, kBuy, "");
  // The price is the button's own caption, not a separate label, so writing the price relabels the
  // button.
  engine::Label& price = CaptionOf(buy);
  price.fontSize = 60.0f;
  // The button covers y from -43 to 87 in the row and this label -103 to -53, so they stay 10
  // apart and inside the row's half height of 110.
  engine::Label& listPrice = AddLabel(AddRect(world, "ListPrice", r, {1.0f, 0.5f}, {-25.0f, -78.0f}, {360.0f, 50.0f}),
                                      engine::TextAlignment::Center, 40.0f, "", kInk);
  return {&buy, &price, &listPrice, &level, &effect};
}

}  // namespace

// The order matters: the opener, the window and the close button must exist before HideUntilOpened
// can join them, and the rows before the controller can be given their labels.
game::UpgradeUIController& BuildPlayerUpgradePanel(engine::World& world, engine::Transform& parent,
                                                   game::UpgradeManager* upgrades) {
  // The opener, at the top left under the bar (clear of the joystick), with its mark.
  engine::Button& open =
      AddTextButton(world, content::names::kPlayerUpgradeButton, parent, {0.0f, 1.0f}, {40.0f, -190.0f},
                    {360.0f, 130.0f}, engine::Color::FromBytes(33, 150, 243), "UPGRADES");
  CaptionOf(open).fontSize = 48.0f;
  engine::SceneObject& mark = AddBuyableMark(world, "UpgradableMark", open, {1.0f, 1.0f}, {20.0f, 20.0f});

  // The window and its backdrop, hidden until opened.
  const HudWindow panel = AddHudWindow(world, content::names::kPlayerUpgradePanel, content::names::kPlayerUpgradeWindow,
                                       parent, {900.0f, 920.0f}, kPanel);
  engine::RectTransform& holder = *panel.holder;
  engine::Transform& w = panel.window->transform();
  AddLabel(AddRect(world, "Title", w, {0.5f, 1.0f}, {0.0f, -40.0f}, {820.0f, 110.0f}), engine::TextAlignment::Center,
           72.0f, "PLAYER UPGRADES", kInk);
  const Row speed = AddRow(world, w, content::names::kSpeedRow, "SPEED", 170.0f);
  const Row stack = AddRow(world, w, content::names::kStackRow, "STACK", -70.0f);
  engine::Button& close =
      AddTextButton(world, content::names::kPlayerUpgradeCloseButton, w, {0.5f, 0.0f}, {0.0f, 50.0f}, {400.0f, 120.0f},
                    engine::Color::FromBytes(150, 120, 96), "CLOSE");
  HideUntilOpened(panel, open, close);

  // Placed on the holder and not on the window itself, which opens and closes.
  auto& rows = holder.sceneObject().AddComponent<game::UpgradeUIController>();
  // The controller's playerUpgradeButton is the speed row's button, in step with BuyPlayerUpgrade
  // below; the stack has its own pair.
  rows.playerUpgradeButton = speed.button;
  rows.playerSpeedPrice = speed.price;
  rows.stackLevelUpgradeButton = stack.button;
  rows.playerStackPrice = stack.price;
  rows.playerUpgradableIndicator = &mark;
  rows.playerSpeedLevelText = speed.level;
  rows.playerSpeedEffectText = speed.effect;
  rows.playerSpeedListPrice = speed.listPrice;
  rows.playerStackLevelText = stack.level;
  rows.playerStackEffectText = stack.effect;
  rows.playerStackListPrice = stack.listPrice;
  // Without a manager the buttons get no purchase listener at all. With one, the lambdas copy the
  // pointer, since the parameter is gone once this function returns, so the manager must outlive
  // the buttons.
  if (upgrades) {
    speed.button->onClick.AddListener([upgrades] { upgrades->BuyPlayerUpgrade(); });
    stack.button->onClick.AddListener([upgrades] { upgrades->BuyStackUpgrade(); });
  }
  return rows;
}

}  // namespace content
