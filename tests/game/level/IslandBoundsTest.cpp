/*
 * Checks two things about the ground of levels 1 to 3: that the player limits in the shipped
 * settings enclose each piece of it, and that a character steered round the store faces the way it
 * moves. The first test runs no level and only compares loaded numbers with layout rectangles. The
 * second boots a level, goes outside and walks five waypoints in order, each leg starting where
 * the last one ended.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/island/IslandLayout.h"
#include "support/WalkingLevel.h"

using engine::Vector3;

namespace {

class IslandBoundsTest : public testing_support::WalkingLevel, public testing::WithParamInterface<int32_t> {
 protected:
  // Walks to `point`, keeping the worst agreement (the cosine) seen between where the
  // character faces and where it goes, once it has had a moment to turn.
  float WalkWatchingTheHeading(Vector3 point) {
    // 1 is the highest cosine, so a walk with no measured frame also returns 1; the caller's
    // distance check catches a character that never got going.
    float worst = 1.0f;
    for (int frame = 0; frame < static_cast<int>(10.0 / dt); ++frame) {
      Vector3 towards = point - at();
      towards.y = 0.0f;
      // Stopping at 0.3 leaves room inside the caller's 0.5 for the step after the release.
      if (towards.magnitude() < 0.3f) break;
      Steer(towards);
      const Vector3 before = at();
      Step();
      Vector3 moved = at() - before;
      moved.y = 0.0f;
      Vector3 heading = facing();
      heading.y = 0.0f;
      // The frame count restarts with each call, so every waypoint's turn gets its own 0.4
      // seconds. A nearly still frame has no direction worth comparing.
      if (frame * dt > 0.4f && moved.magnitude() > 1e-3f)
        worst = std::min(worst, Vector3::Dot(heading.normalized(), moved.normalized()));
    }
    Release();
    Step();
    return worst;
  }
};

TEST(IslandBounds, HoldEveryIslandCrossingAndDockOfEveryLevel) {
  auto settings = game::GameSettings::Load(testing_support::ShippedAssetsDir() + "/game_settings.json");
  ASSERT_TRUE(settings.loaded()) << settings.error;
  const game::GameSettings& s = settings.settings;
  for (int32_t level = 1; level <= 3; ++level) {
    const content::IslandLayout& layout = content::LayoutOfLevel(level);
    // A copy, so the decks can be appended while the layout itself stays const.
    std::vector<content::GroundRect> ground = layout.land;
    for (const content::Crossing& c : layout.bridges) ground.push_back(c.deck);
    ground.push_back(layout.dock.deck);
    for (const content::GroundRect& r : ground) {
      SCOPED_TRACE(testing::Message() << "level " << level << ": x " << r.minX << ".." << r.maxX << ", z " << r.minZ
                                      << ".." << r.maxZ);
      EXPECT_LE(s.minPlayerX, r.minX);
      EXPECT_GE(s.maxPlayerX, r.maxX);
      EXPECT_LE(s.minPlayerZ, r.minZ);
      EXPECT_GE(s.maxPlayerZ, r.maxZ);
    }
  }
}

// Round the store: along its east side, behind it and up its west side, where the
// store's island reaches furthest south.
TEST_P(IslandBoundsTest, RoundTheStoreTheCharacterFacesWhereItWalks) {
  BootLevel(GetParam());
  GoOut();
  if (HasFatalFailure()) return;
  const Vector3 way[] = {
      {5.0f, 0.0f, -9.5f}, {9.5f, 0.0f, -12.0f}, {9.5f, 0.0f, -23.0f}, {-9.5f, 0.0f, -23.0f}, {-9.5f, 0.0f, -12.0f}};
  for (const Vector3& point : way) {
    const float agreement = WalkWatchingTheHeading(point);
    // A cosine of 0.95 allows about 18 degrees between heading and movement.
    EXPECT_GT(agreement, 0.95f) << "on the way to " << point.x << ", " << point.z;
    EXPECT_LT(Vector3::Distance(at(), point), 0.5f) << "the walk reached " << point.x << ", " << point.z;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryIsland, IslandBoundsTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
