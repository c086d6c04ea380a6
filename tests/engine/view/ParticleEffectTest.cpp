/*
 * Checks the life of a particle effect: starting, steady emission, bursts, stopping, looping and
 * the particle cap. The fixture's effect emits one particle a frame, each living 32 frames, in a
 * cycle of 64 frames, so the tests compare exact counts. Emitting, playing and being alive are
 * checked apart, because emission can end while particles are still in the air.
 */
#include "engine/view/ParticleEffect.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::ParticleEffect;
using engine::ParticleStopBehavior;

// 64 particles a second at 64 frames a second: one a frame, counts are exact.
class ParticleEffectTest : public testing_support::TestWorld {
 protected:
  ParticleEffect& MakeEffect() {
    auto& effect = Make("splash").AddComponent<ParticleEffect>();
    effect.emissionRate = 64.0f;
    effect.startLifetime = 0.5f;
    effect.duration = 1.0f;
    return effect;
  }
  // Built after the base class, so the world is ready when MakeEffect adds the object. The tests
  // change settings on it before calling Play.
  ParticleEffect& fx = MakeEffect();
};

TEST_F(ParticleEffectTest, DoesNothingUntilPlayed) {
  Step(10);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleEffectTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  fx.Play();
  Step(16);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_TRUE(fx.isEmitting());
  EXPECT_EQ(fx.particleCount(), 16);
  // 64 particles have been born by now, but those older than 32 frames are gone, which leaves 32.
  Step(48);  // steady state: half a second of particles alive
  EXPECT_EQ(fx.particleCount(), 32);
  for (const auto& p : fx.particles()) {
    EXPECT_GE(p.normalizedAge(), 0.0f);
    EXPECT_LT(p.normalizedAge(), 1.0f);
  }
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsTheLiveParticlesDieOut) {
  fx.looping = true;
  fx.Play();
  Step(16);
  fx.Stop();
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 16);
  Step(1);
  EXPECT_EQ(fx.particleCount(), 16);  // none born, none old enough to die
  EXPECT_TRUE(fx.IsAlive());
  // With the frame above, this makes 32 frames since the last birth, so even the youngest particle
  // has reached its 0.5 s.
  Step(31);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleEffectTest, StopAndClearLeavesNothing) {
  fx.Play();
  Step(8);
  fx.Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx.particleCount(), 0);
  fx.Play();
  Step(8);
  fx.Clear();
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_TRUE(fx.isPlaying());  // clearing does not stop it
}

TEST_F(ParticleEffectTest, OneShotEndsByItselfAfterItsDurationAndLastParticle) {
  fx.burstCount = 5;
  fx.Play();
  EXPECT_EQ(fx.particleCount(), 5);  // the burst is out at once
  // The one second cycle is over and emission has ended, but the effect counts as playing until
  // the last particle dies up to 32 frames later.
  Step(64);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());
  Step(32);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleEffectTest, LoopingEffectKeepsEmittingPastItsDuration) {
  fx.looping = true;
  // A lifetime far beyond the test keeps each particle alive, so the count is simply the number
  // born.
  fx.startLifetime = 10.0f;
  fx.burstCount = 3;
  fx.Play();
  Step(96);  // a cycle and a half: a burst at the start of each
  EXPECT_TRUE(fx.isEmitting());
  // Bursts of 3 at frames 0 and 64 plus one particle for each of 96 frames make 102. The time
  // starts over with each cycle, so 1.5 s reads as 0.5.
  EXPECT_EQ(fx.particleCount(), 3 + 96 + 3);
  EXPECT_FLOAT_EQ(fx.time(), 0.5f);
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanItsMaximum) {
  fx.maxParticles = 10;
  fx.startLifetime = 10.0f;
  fx.Play();
  // 30 particles would be born and none die in this time, so only the cap can hold the count at
  // 10.
  Step(30);
  EXPECT_EQ(fx.particleCount(), 10);
}

TEST_F(ParticleEffectTest, PlayOnAwakeStartsWithTheObject) {
  auto& o = Make("smoke");
  o.AddComponent<ParticleEffect>().playOnAwake = true;
  Step();
  EXPECT_TRUE(o.GetComponent<ParticleEffect>()->isPlaying());
}

TEST_F(ParticleEffectTest, BadSettingsAreReportedAndReplaced) {
  fx.emissionRate = -5.0f;
  fx.Play();
  Step(4);
  // A negative rate emits nothing, and the warning names the object so that it can be found.
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_TRUE(world.log().Contains("ParticleEffect 'splash'"));
}

}  // namespace
