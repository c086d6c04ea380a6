/*
 * Forwards each building call on a sequence handle to the manager, which does the actual layout.
 * Every call first looks up the core; when there is none it changes nothing and still returns the
 * handle, so a chain can go on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Place(const TweenManager* owner, uint64_t child, Placement how, float time) {
  TweenCore* c = Core();
  if (!c) return *this;
  // Nest receives only the child's handle number and looks at it through this sequence's manager,
  // so a handle from another manager must be stopped here.
  if (owner != _manager) {
    _manager->Error("Sequence: the tween to add belongs to another world (or to none); nothing was added");
    return *this;
  }
  _manager->Nest(*c, child, how, time);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(tween.manager(), tween.handle(), Placement::Append, 0); }
Sequence& Sequence::Append(const Sequence& sequence) {
  return Place(sequence.manager(), sequence.handle(), Placement::Append, 0);
}
Sequence& Sequence::Join(const Tween& tween) { return Place(tween.manager(), tween.handle(), Placement::Join, 0); }
Sequence& Sequence::Join(const Sequence& sequence) {
  return Place(sequence.manager(), sequence.handle(), Placement::Join, 0);
}
Sequence& Sequence::Insert(float time, const Tween& tween) {
  return Place(tween.manager(), tween.handle(), Placement::Insert, time);
}
Sequence& Sequence::Insert(float time, const Sequence& sequence) {
  return Place(sequence.manager(), sequence.handle(), Placement::Insert, time);
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenCore* c = Core()) _manager->AddInterval(*c, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The last argument tells appending from inserting: true comes with a placeholder time of 0,
  // while InsertCallback passes its own time and false.
  if (TweenCore* c = Core()) _manager->AddCallback(*c, std::move(callback), 0.0, true);
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (TweenCore* c = Core()) _manager->AddCallback(*c, std::move(callback), time, false);
  return *this;
}

}  // namespace engine
