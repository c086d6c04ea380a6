/*
 * Follows furniture from the shop row to the standing piece in the real level. Buying a row
 * charges the coins, or waits for an ad reward when the row is free, then saves the piece as owned
 * and puts down a crate; tapping the crate makes the piece stand and raises the drink prices. At
 * the next start, owned pieces stand at once without a crate. The helpers find pieces through the
 * manager, so BootWith must run before they are used.
 */
#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/core/EventManager.h"
#include "game/session/SessionManager.h"
#include "game/economy/BuyingFurniture.h"
#include "game/economy/Furniture.h"
#include "game/economy/FurnitureManager.h"
#include "game/store/BoxTrigger.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "support/GameFixture.h"
#include "support/PriceTexts.h"

using namespace engine;
using game::FurnitureType;
using testing_support::GameFixture;
using testing_support::kFree;
using testing_support::kMoney;

namespace {

// The six pieces and the shop of the real level scene.
class FurnitureTest : public GameFixture {
 protected:
  // Belongs to the running world, so a test that restarts the game has to look it up again before
  // using Piece, Row or Standing.
  game::FurnitureManager* manager = nullptr;

  void BootWith(const game::SaveData& start) {
    LaunchWith(start);
    manager = world->FindObjectOfType<game::FurnitureManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->furnitureList.size(), 6u);
  }
  // Throws when no piece has the type, so a wrong lookup ends the test with a clear message
  // instead of a bad reference.
  game::Furniture& Piece(FurnitureType type) {
    for (game::Furniture* piece : manager->furnitureList)
      if (piece->GetFurnitureType() == type) return *piece;
    throw std::runtime_error("no piece");
  }
  // A row is matched by the scene object it sells, not by a type of its own. Passing true also
  // finds rows while the shop window is closed, which is how the tests reach them.
  game::BuyingFurniture& Row(FurnitureType type) {
    for (game::BuyingFurniture* row : world->FindObjectsOfType<game::BuyingFurniture>(true))
      if (row->furniture == &Piece(type).sceneObject()) return *row;
    throw std::runtime_error("no row");
  }
  bool Standing(FurnitureType type) { return Piece(type).sceneObject().activeSelf(); }
  std::vector<game::BoxTrigger*> Crates() { return world->FindObjectsOfType<game::BoxTrigger>(); }
  float PriceFactor() { return world->FindObjectOfType<game::OrderManager>()->beveragePriceMultiplier; }
};

TEST_F(FurnitureTest, TheSavedPiecesStandOnceEachWithTheirPriceFactorAndTips) {
  game::SaveData start;
  // Cat is listed twice on purpose. Each standing piece multiplies the price by 1.2, so two pieces
  // give 1.44, and counting the cat again would give 1.728.
  start.furniturePurchased = {FurnitureType::Cat, FurnitureType::Table, FurnitureType::Cat};
  BootWith(start);
  // Walks through all six pieces, so a piece that stands without being owned fails as well as an
  // owned one that is missing.
  for (game::Furniture* piece : manager->furnitureList) {
    const FurnitureType type = piece->GetFurnitureType();
    EXPECT_EQ(piece->sceneObject().activeSelf(), type == FurnitureType::Cat || type == FurnitureType::Table)
        << static_cast<int>(type);
  }
  EXPECT_NEAR(PriceFactor(), 1.44f, 1e-5f) << "a type listed twice stands once";
  const auto* customers = world->FindObjectOfType<game::CustomerManager>();
  const game::Furniture& cat = Piece(FurnitureType::Cat);
  const game::Furniture& table = Piece(FurnitureType::Table);
  EXPECT_EQ(customers->GetTipValue(), cat.tipValueAddition + table.tipValueAddition);
  EXPECT_EQ(customers->GetTipPercentage(), cat.tipPercentageAddition + table.tipPercentageAddition);
  EXPECT_FALSE(manager->AreAllFurniturePurchased());
  EXPECT_TRUE(Crates().empty()) << "owned pieces stand without a crate";
}

TEST_F(FurnitureTest, BelowEveryCostAllRowsAreFreeAndABalanceEqualToACostShowsThePriceAndTheShopMark) {
  BootWith({});
  for (game::BuyingFurniture* row : world->FindObjectsOfType<game::BuyingFurniture>(true))
    EXPECT_EQ(row->costText->text, kFree);
  EXPECT_FALSE(manager->shopUpgradeIndicator->activeSelf());

  // The starting value only has to lie above the real costs; the loop brings it down to the
  // smallest one.
  int32_t cheapest = 1 << 30;
  for (game::Furniture* piece : manager->furnitureList) cheapest = std::min(cheapest, piece->GetCost());
  // The balance goes from 0 to exactly the cheapest cost, the edge where a price first replaces
  // the free offer. The coin event also refreshes the rows and the shop mark, with no further
  // call.
  world->system<game::EventManager>().OnCoinCollected(cheapest);
  int32_t priced = 0;
  for (game::BuyingFurniture* row : world->FindObjectsOfType<game::BuyingFurniture>(true))
    if (row->costText->text == kMoney + std::to_string(cheapest)) ++priced;
  EXPECT_EQ(priced, 1) << "only the cheapest row shows its price";
  EXPECT_TRUE(manager->shopUpgradeIndicator->activeSelf());
}

TEST_F(FurnitureTest, ABoughtPieceIsSavedOwnedInItsCrateAndStandsAtTheNextStartWithoutOne) {
  const int32_t cost = 90;
  game::SaveData start;
  start.coin = 1000;
  BootWith(start);
  ASSERT_EQ(Piece(FurnitureType::Blackboard).GetCost(), cost);
  game::BuyingFurniture& row = Row(FurnitureType::Blackboard);
  // The button cannot be clicked while the window is closed, so the purchase below calls Buy on
  // the row directly.
  ASSERT_EQ(row._button->Click(), ClickOutcome::Inactive) << "the shop window is closed";
  row.Buy();
  game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.coin, 1000 - cost);
  // Ownership is saved at the purchase, before the crate is opened, so closing the game in between
  // does not lose the piece.
  EXPECT_EQ(saved.furniturePurchased, std::vector<FurnitureType>{FurnitureType::Blackboard});
  EXPECT_EQ(saved.totalMoneySpend, 0) << "furniture is not counted as spending";
  EXPECT_FALSE(Standing(FurnitureType::Blackboard)) << "it waits in its crate";
  ASSERT_EQ(Crates().size(), 1u);
  EXPECT_FALSE(row._button->sceneObject().activeSelf());
  EXPECT_TRUE(row.ownedText->sceneObject().activeSelf());

  row.Buy();
  // An event worth zero coins leaves the balance alone but still makes the rows refresh, the
  // moment at which a row could wrongly go back on sale.
  world->system<game::EventManager>().OnCoinCollected(0);
  EXPECT_EQ(ReadSave().coin, 1000 - cost) << "a second purchase of a piece in its crate is ignored";
  EXPECT_EQ(Crates().size(), 1u);
  EXPECT_FALSE(row._button->sceneObject().activeSelf()) << "the row stays owned while the crate waits";

  // The crate is never tapped before this restart, so the piece can stand only because the save
  // lists it.
  Restart();
  Step(4);
  manager = world->FindObjectOfType<game::FurnitureManager>();
  EXPECT_TRUE(Standing(FurnitureType::Blackboard));
  EXPECT_TRUE(Crates().empty());
  EXPECT_NEAR(PriceFactor(), 1.2f, 1e-5f);
}

TEST_F(FurnitureTest, TappingTheCrateUnpacksThePieceAndTheShownPricesTakeItsFactor) {
  game::SaveData start;
  start.coin = 1000;
  BootWith(start);
  const auto* orders = world->FindObjectOfType<game::OrderManager>();
  // Taken before the purchase, as the base for the factor check after the crate is opened.
  const int32_t before = orders->GetBeveragePrice(0);
  Row(FurnitureType::Plant).Buy();
  ASSERT_EQ(Crates().size(), 1u);
  Crates().front()->OnTap();
  EXPECT_TRUE(Standing(FurnitureType::Plant));
  // The cast drops the fraction, so the shown price is rounded down: a price of 7 times 1.2 is 8.4
  // and shows as 8.
  EXPECT_EQ(orders->GetBeveragePrice(0), static_cast<int32_t>(static_cast<float>(before) * 1.2f));
  const auto* session = world->FindObjectOfType<game::SessionManager>();
  // Exactly one entry is expected, so opening the crate must not add the piece a second time.
  EXPECT_EQ(session->heldRecord().furniturePurchased, std::vector<FurnitureType>{FurnitureType::Plant});
}

TEST_F(FurnitureTest, AFreePieceComesWithTheRewardAndCostsNothing) {
  BootWith({});
  game::BuyingFurniture& row = Row(FurnitureType::Mascot);
  ASSERT_EQ(row.costText->text, kFree);
  // With a balance of 0, Buy only asks for the ad. The purchase itself sits in the callback that
  // the ad manager keeps until the reward arrives.
  row.Buy();
  EXPECT_TRUE(Crates().empty()) << "nothing before the reward";
  auto& ads = game::AdManager::Instance(*world);
  ASSERT_TRUE(ads.storedOnWatched());
  // The first pair of parentheses fetches the stored callback and the second runs it, standing in
  // for a video watched to the end.
  ads.storedOnWatched()();
  EXPECT_EQ(Crates().size(), 1u);
  const game::SaveData saved = ReadSave();
  EXPECT_EQ(saved.coin, 0);
  EXPECT_EQ(saved.furniturePurchased, std::vector<FurnitureType>{FurnitureType::Mascot});
}

TEST_F(FurnitureTest, AllSixOwnedCountsFromTheStart) {
  game::SaveData start;
  start.furniturePurchased = {FurnitureType::Blackboard, FurnitureType::NeonSign, FurnitureType::Plant,
                              FurnitureType::Cat,        FurnitureType::Mascot,   FurnitureType::Table};
  BootWith(start);
  EXPECT_TRUE(manager->AreAllFurniturePurchased());
  // Six factors of 1.2 multiply to about 2.986; added up instead, six steps of 0.2 would give only
  // 2.2.
  EXPECT_NEAR(PriceFactor(), 1.2f * 1.2f * 1.2f * 1.2f * 1.2f * 1.2f, 1e-4f);
}

}  // namespace
