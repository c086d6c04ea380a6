/*
 * Lists what can be bought now, each offer with its kind, its price and the controls that open,
 * buy and close. Offers builds the list once per frame and Look fills it from three sources: the
 * upgrade points, the furniture rows and the player's upgrade panel. Candidates from all three
 * pass through one add step, which reads the price from the label's text and drops those without a
 * usable price, a buy button or an opener.
 */
#include "app/autopilot/ShopSight.h"

#include <charconv>
#include <string_view>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/AvailableBeverages.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/economy/UpgradeInstore.h"
#include "game/ui/UpgradeUIController.h"
#include "game/widgets/MoneyText.h"

namespace app {

namespace {

using Type = game::UpgradeInstore::UpgradeTypes;

// The first button, depth first and inactive ones too, on an object of that name;
// names are compared before any component is looked at, as this runs every frame.
engine::Button* ChildButton(engine::SceneObject* panel, std::string_view name) {
  if (!panel) return nullptr;
  // A matching name without a button does not end the search; it goes on among the children.
  if (panel->name == name)
    if (engine::Button* button = panel->GetComponent<engine::Button>()) return button;
  for (engine::Transform* child : panel->transform().children())
    if (engine::Button* button = ChildButton(&child->sceneObject(), name)) return button;
  return nullptr;
}

// Inactive labels are included, because the price has to be readable while the panel is closed.
engine::Label* Caption(engine::Button* button) {
  return button ? button->sceneObject().GetComponentInChildren<engine::Label>(true) : nullptr;
}

// The names are those of PurchaseTally::kKinds, so an offer and its counter can be matched by
// kind. Only the fallback "tank" has no counter there.
std::string PointKind(const game::UpgradeInstore& point) {
  switch (point.upgradeType) {
    case Type::WorkerPurchase:
      return "worker";
    case Type::CustomerSlotPurchase:
      return "customerSlot";
    case Type::Tank:
      break;
  }
  switch (point.tankType()) {
    case game::AvailableBeverages::Lemonade:
      return "lemonadeTank";
    case game::AvailableBeverages::Strawberry:
      return "strawberryTank";
    case game::AvailableBeverages::OrangeJuice:
      return "orangeTank";
  }
  return "tank";
}

engine::SceneObject* Find(const engine::World& world, std::string_view name) { return world.Find(name); }

}  // namespace

// Max also stands for text that cannot be read as a price, so such a label gives no offer. After
// the money tag, "250" gives Coins with cost 250, while "1,200" stops at the comma and gives Max
// rather than a price of 1. For a free offer the cost is left as the caller set it.
ShopOffer::Price ShopSight::Read(const engine::Label& label, int32_t& cost) {
  const std::string_view text = label.text;
  if (text == game::MoneyText::kMax) return ShopOffer::Price::Max;
  if (text == game::MoneyText::kFreeLabel) return ShopOffer::Price::Free;
  if (!text.starts_with(game::MoneyText::kMoneyTag)) return ShopOffer::Price::Max;
  const std::string_view digits = text.substr(game::MoneyText::kMoneyTag.size());
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cost);
  return error == std::errc() && end == digits.data() + digits.size() ? ShopOffer::Price::Coins : ShopOffer::Price::Max;
}

// The reference is to the kept list, which the first call in another frame clears and refills, so
// an offer needed for longer has to be copied. A purchase made after the first call shows up only
// in the next frame.
const std::vector<ShopOffer>& ShopSight::Offers() const {
  const uint64_t frame = _world.time().frameCount();
  if (frame != _lookedAtFrame) {
    _lookedAtFrame = frame;
    _offers.clear();
    Look(_offers);
  }
  return _offers;
}

void ShopSight::Look(std::vector<ShopOffer>& offers) const {
  const auto add = [&offers](ShopOffer offer, const engine::Label* price) {
    // The close button is not required: an offer without one is still listed.
    if (!offer.buy || !offer.open || !price) return;
    offer.price = Read(*price, offer.cost);
    if (offer.price != ShopOffer::Price::Max) offers.push_back(std::move(offer));
  };
  // The points of open tanks and the two spots: active objects only.
  for (game::UpgradeInstore* point : _world.FindObjectsOfType<game::UpgradeInstore>()) {
    engine::SceneObject* panel = point->GetUI();
    // A point without a panel needs no test of its own: ChildButton and Caption pass the null on,
    // and add drops the offer.
    engine::Button* buy = ChildButton(panel, content::names::kBuyButton);
    add({PointKind(*point),
         {},
         0,
         ShopOffer::Opener::WorldPoint,
         &point->sceneObject(),
         buy,
         ChildButton(panel, content::names::kPointPanelCloseButton)},
        Caption(buy));
  }
  // Looked up once, as all the rows share the shop's opening and closing buttons.
  engine::Button* closeShop =
      ChildButton(Find(_world, content::names::kFurnitureShop), content::names::kFurnitureCloseButton);
  engine::SceneObject* openShop = Find(_world, content::names::kFurnitureShopButton);
  for (game::BuyingFurniture* row : _world.FindObjectsOfType<game::BuyingFurniture>(true)) {
    const auto* piece = row->furniture ? row->furniture->GetComponent<game::Furniture>() : nullptr;
    // Asks for the button's own active flag, not the one in the hierarchy: in a closed shop the
    // latter is false for every row, and all the pieces would pass for owned.
    if (!piece || !row->_button || !row->_button->sceneObject().activeSelf()) continue;  // owned
    add({"furniture", {}, 0, ShopOffer::Opener::Button, openShop, row->_button, closeShop}, row->costText);
  }
  // Inactive objects are searched too, so speed and stack are offered while their panel is closed.
  // Both share one opener and one close button.
  if (const auto* rows = _world.FindObjectOfType<game::UpgradeUIController>(true)) {
    engine::SceneObject* openPanel = Find(_world, content::names::kPlayerUpgradeButton);
    engine::Button* closePanel =
        ChildButton(Find(_world, content::names::kPlayerUpgradePanel), content::names::kPlayerUpgradeCloseButton);
    add({"speed", {}, 0, ShopOffer::Opener::Button, openPanel, rows->playerUpgradeButton, closePanel},
        rows->playerSpeedPrice);
    add({"stack", {}, 0, ShopOffer::Opener::Button, openPanel, rows->stackLevelUpgradeButton, closePanel},
        rows->playerStackPrice);
  }
}

}  // namespace app
