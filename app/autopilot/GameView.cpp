#include "app/autopilot/GameView.h"

#include "game/orchard/FruitStorage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/session/SessionManager.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/SellZone.h"
#include "game/orchard/TreeZone.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/tutorial/TutorialManager.h"

namespace app {

namespace {
// Fruit higher than this still hangs or falls.
constexpr float kOnTheGround = 0.8f;
// Looks again this often for things a level makes or activates during play.
constexpr double kRebuildSeconds = 5.0;
// How far a button's size may be off its laid-out size while it counts as grown.
constexpr float kFullSize = 0.01f;

const engine::Collider* ZoneTrigger(const game::Zone& zone) {
  for (const engine::Collider* c : zone.sceneObject().GetComponents<engine::Collider>())
    if (c->isTrigger) return c;
  return nullptr;
}

// What the autopilot saw is kept with the component's instance id: ids are never
// reused, so a component that has gone is never taken for one made later in its place.
template <class T>
SeenComponent<T> Remember(T* component) {
  if (!component) return {};
  return {component->instanceId(), component, component};
}
}  // namespace

template <class T>
T* GameView::Live(const Known<T>& known) const {
  if (!known.component) return nullptr;
  // Found through its id first: the remembered pointers may be dangling, so the one
  // taken as a component while it lived is only compared with what the id finds now.
  const engine::Component* found = _world.FindComponentById(known.id);
  if (!found || found != known.seen) return nullptr;
  return known.component->sceneObject().isDestroying() ? nullptr : known.component;
}

void GameView::Refresh() {
  auto* session = _world.FindObjectOfType<game::SessionManager>();
  const uint64_t id = session ? session->sceneObject().instanceId() : 0;
  if (id != _sessionId || now() - _builtAt >= kRebuildSeconds) {
    _sessionId = id;
    Rebuild();
  }
  _route.Refresh();
}

void GameView::Rebuild() {
  _builtAt = now();
  _session = Remember(_world.FindObjectOfType<game::SessionManager>());
  _player = Remember(_world.FindObjectOfType<game::JoystickPlayerMovementController>(true));
  _stack = Remember(_world.FindObjectOfType<game::FruitCollectionController>(true));
  _dropZone = Remember(_world.FindObjectOfType<game::DropZone>(true));
  _sellZone = Remember(_world.FindObjectOfType<game::SellZone>(true));
  _tutorial = Remember(_world.FindObjectOfType<game::TutorialManager>());
  _trees.clear();
  for (game::TreeZone* tree : _world.FindObjectsOfType<game::TreeZone>(true)) _trees.push_back(Remember(tree));
  _fruit.clear();
  for (game::Fruit* fruit : _world.FindObjectsOfType<game::Fruit>(true)) _fruit.push_back(Remember(fruit));
  _fruitCheckedAt = _world.componentsFreed();
}

void GameView::ForgetGoneFruit() const {
  if (_world.componentsFreed() == _fruitCheckedAt) return;
  _fruitCheckedAt = _world.componentsFreed();
  std::erase_if(_fruit, [this](const Known<game::Fruit>& known) { return _world.FindComponentById(known.id) != known.seen; });
}

double GameView::now() const { return _world.time().timeAsDouble(); }
game::JoystickPlayerMovementController* GameView::player() const { return Live(_player); }
game::FruitCollectionController* GameView::stack() const { return Live(_stack); }
game::SessionManager* GameView::session() const { return Live(_session); }
game::DropZone* GameView::dropZone() const { return Live(_dropZone); }
game::SellZone* GameView::sellZone() const { return Live(_sellZone); }
game::TutorialManager* GameView::tutorial() const { return Live(_tutorial); }

bool GameView::StackIsFull() const {
  const game::FruitCollectionController* s = stack();
  return !s || s->GetCollectedFruitsAmount() >= s->maxCollectableFruits;
}

float GameView::FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

game::TreeZone* GameView::ShakingTree() const {
  for (const auto& known : _trees)
    if (game::TreeZone* tree = Live(known); tree && tree->isActiveAndEnabled() && tree->isShaking()) return tree;
  return nullptr;
}

engine::Vector3 GameView::ZoneSpot(const game::Zone& zone) {
  const engine::Collider* trigger = ZoneTrigger(zone);
  engine::Vector3 spot = trigger ? trigger->bounds().center : zone.transform().position();
  spot.y = 0.0f;
  return spot;
}

bool GameView::IsInZone(const game::Zone& zone, engine::Vector3 point) {
  const engine::Collider* trigger = ZoneTrigger(zone);
  if (!trigger) return false;
  // Well inside, so the whole body is in the trigger.
  const engine::Bounds b = trigger->bounds();
  return std::fabs(point.x - b.center.x) < b.extents.x * 0.6f && std::fabs(point.z - b.center.z) < b.extents.z * 0.6f;
}

std::optional<engine::Vector2> GameView::PressPoint(const engine::Button& button) const {
  const auto* rect = button.GetComponent<engine::RectTransform>();
  if (!rect || !button.IsInteractable()) return std::nullopt;
  // Scaled with what it sits in: a pop-up grows from nothing and may overshoot before it settles.
  const engine::Rect laidOut = rect->rect();
  const engine::Rect shown = rect->canvasRect();
  if (laidOut.width <= 0.0f || laidOut.height <= 0.0f) return std::nullopt;
  if (std::fabs(shown.width - laidOut.width) > kFullSize * laidOut.width ||
      std::fabs(shown.height - laidOut.height) > kFullSize * laidOut.height)
    return std::nullopt;
  const engine::Vector2 at = rect->screenRect().center();
  // What the finger reaches there, as the interface will see the press.
  engine::UiSystem* ui = _world.findSystem<engine::UiSystem>();
  if (!ui || !ui->dispatcher()) return std::nullopt;
  std::vector<engine::UiRaycastResult> hits;
  ui->RaycastAll(at, hits);
  if (hits.empty() || hits.front().sceneObject->GetComponentInParent<engine::Button>() != &button) return std::nullopt;
  return at;
}

game::TreeZone* GameView::TreeAt(engine::Vector3 point) const {
  for (const auto& known : _trees) {
    game::TreeZone* tree = Live(known);
    const engine::Collider* trigger = tree ? ZoneTrigger(*tree) : nullptr;
    if (!trigger || !tree->sceneObject().activeInHierarchy()) continue;
    const engine::Bounds b = trigger->bounds();
    // With a margin for the player's own reach.
    if (std::fabs(point.x - b.center.x) < b.extents.x + 1.5f && std::fabs(point.z - b.center.z) < b.extents.z + 1.5f)
      return tree;
  }
  return nullptr;
}

game::TreeZone* GameView::NearestRipeTree(engine::Vector3 from) const {
  game::TreeZone* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& known : _trees) {
    game::TreeZone* tree = Live(known);
    if (!tree || !tree->isActiveAndEnabled() || !tree->isRipe()) continue;
    const engine::Collider* trigger = ZoneTrigger(*tree);
    if (!trigger || !trigger->isRegistered()) continue;
    const float d = FlatDistance(from, ZoneSpot(*tree)) + BasketDetour(tree->fruitNumber);
    if (d < bestDistance) {
      bestDistance = d;
      best = tree;
    }
  }
  return best;
}

float GameView::BasketDetour(int32_t fruitKind) const {
  // Metres the walk may grow to reach fruit of a kind whose basket is emptier: the
  // store's orders wait on the juice that is missing, not on more of what is there.
  constexpr float kFullBasket = 60.0f;
  constexpr float kNoBasket = 200.0f;  // only sold: taken when nothing else is ripe
  const game::DropZone* zone = dropZone();
  if (!zone || fruitKind < 0 || static_cast<size_t>(fruitKind) >= zone->baskets.size()) return kNoBasket;
  const game::FruitStorage* basket = zone->baskets[static_cast<size_t>(fruitKind)];
  if (!basket || !basket->sceneObject().activeInHierarchy() || !basket->HasStorage()) return kNoBasket;
  const auto [held, room] = basket->GetCurrentStatus();
  return room > 0 ? kFullBasket * static_cast<float>(held) / static_cast<float>(room) : kNoBasket;
}

game::Fruit* GameView::NearestLooseFruit(engine::Vector3 from, const std::vector<uint64_t>& skipped) const {
  game::Fruit* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  ForgetGoneFruit();
  for (const auto& known : _fruit) {
    game::Fruit* fruit = known.component->sceneObject().isDestroying() ? nullptr : known.component;
    if (!fruit || !fruit->isCollectible || fruit->isCollected || !fruit->sceneObject().activeInHierarchy()) continue;
    const engine::Vector3 at = fruit->transform().position();
    if (at.y > kOnTheGround) continue;
    if (std::find(skipped.begin(), skipped.end(), fruit->instanceId()) != skipped.end()) continue;
    const float d = FlatDistance(from, at);
    if (d < bestDistance) {
      bestDistance = d;
      best = fruit;
    }
  }
  return best;
}

}  // namespace app
