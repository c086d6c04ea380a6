/*
 * Assembles the furniture shop from an opener button, a window and one row for each piece in the
 * manager's furnitureList. The list must be filled beforehand, as it is read once, during the
 * build. Each row's BuyingFurniture receives the piece, its cost, the buy button and the labels
 * for price and ownership. The rows are gathered in a FurnitureUIController, which is handed back
 * to the manager along with the mark on the opener. HideUntilOpened comes last, once the window,
 * the opener and the close button all exist.
 */
#include "content/scenes/FurnitureShopWindow.h"

#include <string>

#include "content/ObjectNames.h"
#include "content/parts/HudWindow.h"
#include "content/parts/UiParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/economy/FurnitureManager.h"
#include "game/economy/FurnitureUIController.h"

namespace content {

namespace {

const engine::Color kPanel = engine::Color::FromBytes(255, 248, 230);
const engine::Color kRow = engine::Color::FromBytes(240, 226, 196);
const engine::Color kInk = engine::Color::FromBytes(70, 48, 30);
const engine::Color kBuy = engine::Color::FromBytes(255, 152, 0);
const engine::Color kOwned = engine::Color::FromBytes(60, 150, 70);

const char* Caption(game::FurnitureType type) {
  switch (type) {
    case game::FurnitureType::Blackboard:
      return "BLACKBOARD";
    case game::FurnitureType::NeonSign:
      return "NEON SIGN";
    case game::FurnitureType::Plant:
      return "PLANT";
    case game::FurnitureType::Cat:
      return "CAT";
    case game::FurnitureType::Mascot:
      return "MASCOT";
    case game::FurnitureType::Table:
      return "TABLE";
  }
  // Reached only by a value outside the cases above; its row would get an empty name and caption.
  return "";
}

// Lays out one row of 940 by 150, centred at height y in the window, with the caption and bonus at
// the left and the button at the right. The seller component goes on the row's own object, so it
// sleeps and wakes with the row.
game::BuyingFurniture& AddRow(engine::World& world, engine::Transform& window, game::Furniture& piece, float y) {
  engine::RectTransform& row =
      AddRect(world, Caption(piece.GetFurnitureType()), window, {0.5f, 0.5f}, {0.0f, y}, {940.0f, 150.0f});
  AddImage(row, kRow);
  AddLabel(AddRect(world, "Caption", row.transform(), {0.0f, 0.5f}, {30.0f, 0.0f}, {380.0f, 110.0f}),
           engine::TextAlignment::Left, 50.0f, Caption(piece.GetFurnitureType()), kInk);
  AddLabel(AddRect(world, "Bonus", row.transform(), {0.0f, 0.5f}, {30.0f, -45.0f}, {380.0f, 50.0f}),
           engine::TextAlignment::Left, 34.0f, "+20% PRICES", kOwned);
  // The caption starts empty because the same label becomes the seller's costText below.
  engine::Button& buy = AddTextButton(world, content::names::kBuyButton, row.transform(), {1.0f, 0.5f}, {-25.0f, 0.0f},
                                      {360.0f, 120.0f}, kBuy, "");
  engine::Label& price = CaptionOf(buy);
  // Replaces the 60 that AddTextButton derives from the button's height of 120.
  price.fontSize = 56.0f;
  // On the bonus line, just left of the button: the price beside a free offer.
  engine::Label& listPrice =
      AddLabel(AddRect(world, "ListPrice", row.transform(), {1.0f, 0.5f}, {-400.0f, -38.0f}, {200.0f, 56.0f}),
               engine::TextAlignment::Right, 42.0f, "", kInk);
  // Same anchor, offset and size as the buy button, so the owned text takes exactly its place. It
  // starts hidden, leaving the button in view.
  engine::RectTransform& ownedRect =
      AddRect(world, "Owned", row.transform(), {1.0f, 0.5f}, {-25.0f, 0.0f}, {360.0f, 120.0f});
  engine::Label& owned = AddLabel(ownedRect, engine::TextAlignment::Center, 56.0f, "OWNED", kOwned);
  ownedRect.sceneObject().SetActive(false);

  auto& seller = row.sceneObject().AddComponent<game::BuyingFurniture>();
  seller.furniture = &piece.sceneObject();
  seller._cost = piece.GetCost();  // the window is closed: the row wakes only when it opens
  seller._button = &buy;
  seller.costText = &price;
  seller.ownedText = &owned;
  seller.listPriceText = &listPrice;
  // The listener holds a reference, not a copy, so the seller must exist for as long as the button
  // can be clicked. Both live in the same row.
  buy.onClick.AddListener([&seller] { seller.Buy(); });
  return seller;
}

}  // namespace

engine::SceneObject& BuildFurnitureShopWindow(engine::World& world, engine::Transform& inStoreButtons,
                                              engine::Transform& inStoreWindows, game::FurnitureManager& shop) {
  // The opener at the top right under the coin counter, with its mark.
  engine::Button& open =
      AddTextButton(world, content::names::kFurnitureShopButton, inStoreButtons, {1.0f, 1.0f}, {-40.0f, -190.0f},
                    {360.0f, 130.0f}, engine::Color::FromBytes(156, 39, 176), "FURNITURE");
  CaptionOf(open).fontSize = 48.0f;
  engine::SceneObject& mark = AddBuyableMark(world, "ShopMark", open, {0.0f, 1.0f}, {-20.0f, 20.0f});
  mark.SetActive(false);
  shop.shopUpgradeIndicator = &mark;

  const HudWindow window = AddHudWindow(world, content::names::kFurnitureShop, "FurnitureWindow", inStoreWindows,
                                        {1000.0f, 1260.0f}, kPanel);
  engine::RectTransform& holder = *window.holder;
  engine::Transform& w = window.window->transform();
  AddLabel(AddRect(world, "Title", w, {0.5f, 1.0f}, {0.0f, -30.0f}, {820.0f, 110.0f}), engine::TextAlignment::Center,
           72.0f, "FURNITURE", kInk);
  auto& rows = holder.sceneObject().AddComponent<game::FurnitureUIController>();
  float y = 420.0f;  // the window stays clear of the openers under the top bar
  // Rows are 150 high and 160 apart, which leaves gaps of 10: the first is centred at 420, the
  // second at 260. A sixth would be at -380 with its lower edge at -455, just above the close
  // button, whose top is at -470 in a window 1260 high; a seventh would run into it.
  for (game::Furniture* piece : shop.furnitureList) {
    rows._buyingFurnitureUIList.push_back(&AddRow(world, w, *piece, y));
    y -= 160.0f;
  }
  engine::Button& close = AddTextButton(world, content::names::kFurnitureCloseButton, w, {0.5f, 0.0f}, {0.0f, 40.0f},
                                        {400.0f, 120.0f}, engine::Color::FromBytes(150, 120, 96), "CLOSE");
  shop._furnitureUIController = &rows;
  HideUntilOpened(window, open, close);
  return window.backdrop->sceneObject();
}

}  // namespace content
