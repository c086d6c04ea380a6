/*
 * Exercises a juice tank through its two levels. The visible one, readyToMakeJuice, moves
 * gradually and drives the display and the empty sign; the committed one,
 * effectiveReadyToMakeJuice, jumps at once when fruit is loaded or a cup is reserved and drives
 * the empty flag. Loading raises both, reserving lowers the committed one, and taking a cup drains
 * the visible one, so a worker reserves before it takes. The remaining tests cover stations, the
 * upgrade to the bigger model, the crate and the cup pool.
 */
#include <cmath>
#include <ostream>

#include "game/store/TankManagement.h"
#include "support/TankFixture.h"

using namespace engine;
using testing_support::TankFixture;

namespace {

class TankLevels : public TankFixture {};

// Frame times that floats hold exactly and ones that they do not.
struct FrameTime {
  const char* name;
  float dt;
};
// GoogleTest prints parameters through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const FrameTime& f) { return os << f.name; }

class TankLoadAtFrameTime : public TankFixture, public ::testing::WithParamInterface<FrameTime> {};

TEST_P(TankLoadAtFrameTime, OneFruitCommitsThreeCupsAtOnceAndTheyFlowInOverTheLoadTime) {
  dt = GetParam().dt;
  tank.LoadTank(1, 2.0f);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 3);
  EXPECT_TRUE(tank.isLoading());
  EXPECT_GT(tank.readyToMakeJuice, 0.0f) << "the first share arrives in the frame of the call";
  StepSeconds(1.0);
  // Half of the two seconds gives half of the three cups. The tolerance is about one frame's share
  // at the slowest rate: 3 * 0.07 / 2 = 0.105 cups.
  EXPECT_NEAR(tank.readyToMakeJuice, 1.5f, 0.1f);
  EXPECT_FALSE(tank.CheckIsItAvailableToFulfill()) << "no second load while one flows in";
  // Two extra frames cover frame times that do not divide the two seconds evenly.
  StepSeconds(1.0 + 2 * dt);
  EXPECT_FALSE(tank.isLoading());
  // Compared with == on purpose: a rounding remainder above 3 would add up over several loads and
  // make the last one fail the capacity check.
  EXPECT_EQ(tank.readyToMakeJuice, 3.0f) << "exactly, so a load at the top still fits";
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 3);
}

// With 3 cups a fruit and room for 18, six loads must fit, the sixth starting at exactly 15. Any
// drift above 15 would refuse it and leave the loop running to its guard.
TEST_P(TankLoadAtFrameTime, LoadAfterLoadFillsTheTankRightUpToTheTop) {
  dt = GetParam().dt;
  tank.maxJuice = 18.0f;
  int loads = 0;
  for (int guard = 0; guard < 64 * 30 && tank.readyToMakeJuice < 18.0f; ++guard) {
    if (tank.CheckIsItAvailableToFulfill()) {
      tank.LoadTank(1, 0.5f);
      ++loads;
    }
    Step();
  }
  // Longer than one 0.5 second load, so anything still flowing in would show up as a level past
  // 18.
  StepSeconds(0.6);
  EXPECT_EQ(loads, 6) << "the last load fits at exactly one fruit's worth below the top";
  EXPECT_EQ(tank.readyToMakeJuice, 18.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TankLoadAtFrameTime,
                         ::testing::Values(FrameTime{"Sixtyfourth", 1.0f / 64.0f}, FrameTime{"Sixtieth", 1.0f / 60.0f},
                                           FrameTime{"Slow", 0.07f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankLevels, ACupTakenOverFourSecondsDrainsExactlyOneAndFillsTheStationTimer) {
  // Only the visible level is set; the committed one stays 0, which is why it is still 0 at the
  // end.
  tank.readyToMakeJuice = 5.0f;
  game::Station& station = *basic.stations[0];
  Transform& hand = Make("Hand").transform();
  SceneObject* cupObject = tank.TakeJuiceFromTank(4.0f, hand, &station);
  ASSERT_NE(cupObject, nullptr);
  EXPECT_EQ(cupObject->transform().parent(), &hand);
  EXPECT_TRUE(station.timerBar->isShown());
  EXPECT_FLOAT_EQ(basic.tank->iceAnimation->GetClip("Ice")->speed, 3.0f);
  float lastFill = -1.0f;
  // At 64 frames a second the take lasts 256 frames. Stopping two short leaves the bar at about
  // 254 / 256 = 0.99, which must be below 1 and never have moved back.
  for (int i = 0; i < 64 * 4 - 2; ++i) {
    Step();
    const float fill = station.timerBar->fill->fillAmount();
    EXPECT_GE(fill, lastFill);
    EXPECT_LT(fill, 1.0f);
    lastFill = fill;
  }
  EXPECT_GT(lastFill, 0.95f);
  StepSeconds(0.1);
  EXPECT_EQ(tank.readyToMakeJuice, 4.0f);
  EXPECT_FALSE(station.timerBar->isShown());
  EXPECT_FLOAT_EQ(basic.tank->iceAnimation->GetClip("Ice")->speed, 1.0f);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 0) << "the take leaves the committed level to the worker";
}

TEST_F(TankLevels, ALoadFitsUpToExactlyOneFruitsWorthBelowTheTop) {
  tank.readyToMakeJuice = tank.maxJuice - 3.0f;
  EXPECT_TRUE(tank.CheckIsItAvailableToFulfill());
  // The smallest float above the limit: with room for 20, a level of 17 accepts a load and the
  // next float after 17 does not.
  tank.readyToMakeJuice = std::nextafter(tank.maxJuice - 3.0f, 100.0f);
  EXPECT_FALSE(tank.CheckIsItAvailableToFulfill());
}

// The load adds 1.5 cups a second while the two takes drain 4 a second together. After half a
// second the level is near 0.75 - 2 = -1.25, and once the load is complete it settles at 3 - 2 =
// 1. Clamping the level at zero on the way would lose part of a cup's drain and end too high; only
// the display is clamped.
TEST_F(TankLevels, CupsTakenWhileALoadFlowsInAddUpAndMayDipBelowZeroOnTheWay) {
  tank.LoadTank(1, 2.0f);  // 3 cups over 2 s
  Transform& hand = Make("Hand").transform();
  tank.ReserveCup();  // two workers claim a cup each
  tank.ReserveCup();
  tank.TakeJuiceFromTank(0.5f, hand, basic.stations[0]);
  tank.TakeJuiceFromTank(0.5f, hand, basic.stations[1]);
  float lowest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Step();
    lowest = std::min(lowest, tank.readyToMakeJuice);
  }
  EXPECT_LT(lowest, 0.0f) << "cups drain faster than the load flows in";
  EXPECT_FLOAT_EQ(basic.iceParent->position().y, 0.5f) << "the ice stays at its lowest point";
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(tank.readyToMakeJuice, 1.0f);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 1);
}

struct FillCase {
  const char* name;
  float level;  // of maxJuice 20
  float shape0, shape1, melt, iceY;
};
std::ostream& operator<<(std::ostream& os, const FillCase& c) { return os << c.name; }

class TankFillDisplay : public TankFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TankFillDisplay, JuiceShapesAndIceFollowTheFillRatio) {
  const FillCase& c = GetParam();
  tank.readyToMakeJuice = c.level;
  Step();
  EXPECT_FLOAT_EQ(basic.juice->GetBlendShapeWeight(0), c.shape0);
  EXPECT_FLOAT_EQ(basic.juice->GetBlendShapeWeight(1), c.shape1);
  for (SkinnedMesh* ice : basic.ices) EXPECT_FLOAT_EQ(ice->GetBlendShapeWeight(0), c.melt);
  EXPECT_FLOAT_EQ(basic.iceParent->position().y, c.iceY);
}

// With r as level / 20, the first shape goes from 0 to 100 as r falls from 1 to 0.5, and the
// second does the same from 0.5 to 0. Melt is 100 * (1 - r) and the ice height is 0.5 + 1.5 * r.
// At r = 0.75 that gives 50, 0, 25 and 1.625.
INSTANTIATE_TEST_SUITE_P(Ratios, TankFillDisplay,
                         ::testing::Values(FillCase{"Full", 20.0f, 0.0f, 0.0f, 0.0f, 2.0f},
                                           FillCase{"ThreeQuarters", 15.0f, 50.0f, 0.0f, 25.0f, 1.625f},
                                           FillCase{"Half", 10.0f, 100.0f, 0.0f, 50.0f, 1.25f},
                                           FillCase{"Quarter", 5.0f, 100.0f, 50.0f, 75.0f, 0.875f},
                                           FillCase{"Empty", 0.0f, 100.0f, 100.0f, 100.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sign turns on below 0.1 and off above 0.1, and at exactly 0.1 it keeps its state. The value
// 0.1 is therefore tried twice, once coming from each side. The animations stop while the sign is
// shown.
TEST_F(TankLevels, TheEmptySignHasHysteresisAroundATenthOfACup) {
  EXPECT_TRUE(emptySign.activeSelf()) << "a tank that starts empty shows it";
  tank.readyToMakeJuice = 1.0f;
  Step();
  ASSERT_FALSE(emptySign.activeSelf());
  tank.readyToMakeJuice = 0.05f;
  Step();
  EXPECT_TRUE(emptySign.activeSelf());
  EXPECT_FALSE(basic.tank->lemonadeAnimation->enabled());
  EXPECT_FALSE(basic.tank->iceAnimation->enabled());
  tank.readyToMakeJuice = 0.1f;
  Step();
  EXPECT_TRUE(emptySign.activeSelf()) << "exactly 0.1 changes nothing";
  tank.readyToMakeJuice = 0.2f;
  Step();
  EXPECT_FALSE(emptySign.activeSelf());
  EXPECT_TRUE(basic.tank->iceAnimation->enabled());
  tank.readyToMakeJuice = 0.1f;
  Step();
  EXPECT_FALSE(emptySign.activeSelf()) << "exactly 0.1 changes nothing";
}

TEST_F(TankLevels, TheEmptyFlagFollowsTheCommittedLevelOnceAFrame) {
  tank.readyToMakeJuice = 10.0f;
  tank.effectiveReadyToMakeJuice = 1;
  Step();
  EXPECT_FALSE(tank.isTankempty);
  // The committed level goes from 1 to -1, so the flag has to treat a negative level as empty too,
  // even with 10 cups visible.
  tank.effectiveReadyToMakeJuice -= 2;  // two reservations in one frame
  EXPECT_FALSE(tank.isTankempty) << "refreshed by the tank's own update only";
  Step();
  EXPECT_TRUE(tank.isTankempty) << "the visible level does not matter";
}

TEST_F(TankLevels, StationsAreOfferedInOrderWhenActiveAndFree) {
  EXPECT_EQ(tank.GetPreparePlace(), basic.stations[0]);
  // The station is marked as occupied by hand here. Either condition alone, occupied or inactive,
  // is enough to pass a station over.
  basic.stations[0]->isStationEmpty = false;
  EXPECT_EQ(tank.GetPreparePlace(), basic.stations[1]);
  basic.stations[1]->sceneObject().SetActive(false);
  EXPECT_EQ(tank.GetPreparePlace(), nullptr);
  EXPECT_FALSE(basic.tank->IsThereAnyAvailableStation());
}

TEST_F(TankLevels, ReachingTheUpgradeStagePuffsOnceAndTheBigModelStays) {
  tank.SetTankStage(1);
  EXPECT_EQ(tank.currentTank, basic.tank);
  tank.SetTankStage(2);
  EXPECT_EQ(tank.currentTank, upgraded.tank);
  EXPECT_FALSE(basic.tank->sceneObject().activeSelf());
  EXPECT_TRUE(upgradePoof.isPlaying());
  // The first puff is cleared so that isPlaying below can only be true if a later call starts a
  // new one.
  upgradePoof.Stop(ParticleStopBehavior::StopEmittingAndClear);
  tank.SetTankStage(2);
  tank.SetTankStage(3);
  EXPECT_FALSE(upgradePoof.isPlaying()) << "applying the same or a higher stage again does nothing";
  tank.readyToMakeJuice = 10.0f;
  Step();
  EXPECT_FLOAT_EQ(upgraded.juice->GetBlendShapeWeight(0), 100.0f) << "the big model shows the level";
}

// The first stage applied is already past the upgrade stage of 2, so the big model appears without
// the effect that reaching stage 2 plays.
TEST_F(TankLevels, StartingAboveTheStageSwapsWithoutAPuff) {
  tank.SetTankStage(4);
  EXPECT_EQ(tank.currentTank, upgraded.tank);
  EXPECT_FALSE(upgradePoof.isPlaying());
}

TEST_F(TankLevels, ACrateLocksTheStationsUntilTapped) {
  tank.TurnToCrate();
  EXPECT_FALSE(piece.activeSelf());
  EXPECT_TRUE(crateObject.activeSelf());
  EXPECT_TRUE(crateJump.IsPlaying("Jump"));
  EXPECT_EQ(tank.GetPreparePlace(), nullptr);
  EXPECT_FALSE(tank.IsTankOpen());
  tank.TankCollider(false);
  EXPECT_FALSE(crateCollider.enabled());
  tank.TankCollider(true);
  EXPECT_TRUE(crateCollider.enabled());
}

TEST_F(TankLevels, ATappedCrateOpensTheTankAtOnceButStandsUntilItsPuffEnds) {
  // Switched off first, so the check below proves that turning into a crate switches the collider
  // back on.
  crateCollider.SetEnabled(false);
  tank.TurnToCrateWithoutJumping();
  EXPECT_FALSE(crateJump.isPlaying());
  EXPECT_TRUE(crateCollider.enabled());
  Step();
  crate.OnTap();
  EXPECT_TRUE(cratePoof.isPlaying());
  EXPECT_FALSE(crateCollider.enabled());
  // Two states differ during the puff: isCrated is already false and stations are offered, while
  // IsTankOpen stays false until the crate object is gone from the world.
  StepSeconds(0.25);  // mid-puff
  EXPECT_FALSE(tank.isCrated());
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_NE(tank.GetPreparePlace(), nullptr);
  EXPECT_FALSE(tank.IsTankOpen()) << "the crate object still stands";
  StepSeconds(0.5);
  EXPECT_EQ(world.Find("Crate"), nullptr);
  EXPECT_TRUE(tank.IsTankOpen());
  // Both calls come after the crate has been destroyed and must do nothing, so the tank may not
  // use a stale crate here.
  tank.TankCollider(true);
  tank.JumpCrate();  // no crate any more: nothing happens
}

TEST_F(TankLevels, TheCupPoolHandsOutWhatItHasAndTakesCupsBack) {
  Transform& hand = Make("Hand").transform();
  hand.SetPosition({3.0f, 1.0f, 0.0f});
  SceneObject* first = pooler.GetObject(hand);
  SceneObject* second = pooler.GetObject(hand);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(pooler.GetObject(hand), nullptr) << "the pool never grows";
  EXPECT_FLOAT_EQ(first->transform().position().x, 3.0f);
  // A returned cup is hidden and parented to the tank again, which makes it the next one handed
  // out. Returning null below must be harmless.
  tank.ReturnToBeveragePooler(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &tankObject.transform());
  EXPECT_EQ(pooler.GetObject(hand), first);
  tank.ReturnToBeveragePooler(nullptr);
}

}  // namespace
