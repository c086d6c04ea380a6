/*
 * Sets a tank's juice level directly, steps one frame and checks that the column's height follows
 * while its foot stays put.
 */
#include "engine/view/SkinnedMesh.h"
#include "game/store/JuiceColumn.h"
#include "support/TankFixture.h"

using namespace engine;
using testing_support::TankFixture;

namespace {

class JuiceColumnTest : public TankFixture {};

TEST_F(JuiceColumnTest, TheColumnStandsOnItsFootAsHighAsTheTankIsFull) {
  auto& column = basic.juice->sceneObject().AddComponent<game::JuiceColumn>();
  column.fullHeight = 2.0f;
  column.baseY = 0.1f;
  const struct {
    float level, fill;
  } cases[] = {{20.0f, 1.0f}, {15.0f, 0.75f}, {10.0f, 0.5f}, {5.0f, 0.25f}, {-4.0f, 0.0f}};
  for (const auto& c : cases) {
    tank.readyToMakeJuice = c.level;
    Step();
    EXPECT_FLOAT_EQ(column.fill(), c.fill) << c.level;
    const Transform& t = column.transform();
    // The mesh is two units high at scale 1. A level of 15 gives scale 0.75 and height 1.5, so the
    // centre sits at 0.1 + 0.75 = 0.85.
    const float height = 2.0f * t.localScale().y;
    EXPECT_NEAR(t.localPosition().y - 0.5f * height, 0.1f, 1e-5f) << "on its foot at " << c.level;
    if (c.fill > 0.0f) EXPECT_FLOAT_EQ(t.localScale().y, c.fill);
  }
}

}  // namespace
