#include <algorithm>
#include <map>

#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/WorkerManager.h"
#include "support/AdjustedLevel.h"

using States = game::IndoorPlayerMovementController::WorkerStates;

namespace {

// The first level with one hired worker and nothing to serve yet: the worker rests
// at the first rest place and the player walks from the middle of the store to the second.
class RestWalkLevelTest : public testing_support::AdjustedLevel {
 protected:
  std::vector<game::IndoorPlayerMovementController*> characters;
  std::map<const game::IndoorPlayerMovementController*, engine::Vector3> lastSeen;
  float worstStep = 0.0f;  // the longest move in one frame, in frames' worth of walking

  void BootWithOneWorker() {
    game::SaveData save;
    save.workerCount = 1;
    BootWith(save);
    characters = world->FindObjectsOfType<game::IndoorPlayerMovementController>();
    for (auto* c : characters) lastSeen[c] = c->transform().position();
  }
  void Watch(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      Step();
      for (auto* c : characters) {
        const engine::Vector3 at = c->transform().position();
        worstStep = std::max(worstStep, engine::Vector3::Distance(at, lastSeen[c]) / (c->speed * dt));
        lastSeen[c] = at;
      }
    }
  }
};

TEST_F(RestWalkLevelTest, CharactersCalledAwayFromRestWalksAndSentElsewhereNeverOutrunTheirSpeed) {
  BootWithOneWorker();
  ASSERT_EQ(characters.size(), 2u);
  game::IndoorPlayerMovementController* player =
      world->FindObjectOfType<game::PlayerMovementCoordinator>()->indoorPlayerMovementController;
  game::IndoorPlayerMovementController* worker = characters[0] == player ? characters[1] : characters[0];
  const auto& places = world->FindObjectOfType<game::WorkerManager>()->restLocations();
  ASSERT_EQ(worker->restLocation, &places[0]);
  ASSERT_EQ(player->restLocation, &places[1]);
  Watch(0.25);  // the player is on its way to the second place
  ASSERT_GT(engine::Vector3::Distance(player->transform().position(), places[1].restPosition->position()), 2.0f);

  // Both are called away in the same frame, as when each takes a job; with nothing to
  // do they rest again at once, each at the place the other left, the player's walk
  // now the longer one.
  worker->ComeBackFromRest();
  player->ComeBackFromRest();
  Watch(3.0);
  EXPECT_LE(worstStep, 1.01f) << "frames' worth of walking in one frame";
  EXPECT_EQ(player->restLocation, &places[0]);
  EXPECT_EQ(worker->restLocation, &places[1]);
  for (const auto* c : {player, worker}) {
    EXPECT_EQ(c->workerState(), States::Idle);
    EXPECT_NEAR(engine::Vector3::Distance(c->transform().position(), c->restLocation->restPosition->position()), 0.0f,
                1e-4f);
  }
}

}  // namespace
