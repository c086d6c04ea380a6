/*
 * Turns a call on a handle into a lookup of the live tween behind it, followed by a change to its
 * settings or a request to the manager. The result of the lookup is not kept between calls, so a
 * handle can outlive its tween and then does nothing. Plain settings are written straight into the
 * tween, while ending, retargeting and measuring it go through the manager, which keeps its counts
 * and indexes in step.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
TweenCore* BasicTweenHandle<Self>::Core() const {
  return _manager ? _manager->Find(_handle) : nullptr;
}

template <class Self>
Self& BasicTweenHandle<Self>::SetDelay(float seconds) {
  TweenCore* c = Core();
  if (!c) return self();
  // Written as a negated comparison so that NaN, which fails every comparison, is caught along
  // with the negatives; isfinite catches infinity.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    _manager->Warn("SetDelay: a delay must be zero or more seconds, got " + std::to_string(seconds) + "; using 0");
    seconds = 0.0f;
  }
  // The delay is fixed once any of it has been counted, not just once the value starts moving.
  if (c->started || c->delayElapsed > 0.0)
    _manager->Warn("SetDelay: the tween is already under way; its delay stays as it was");
  else
    c->delay = seconds;
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetLoops(int32_t count, LoopType type) {
  TweenCore* c = Core();
  if (!c) return self();
  if (count < -1) {
    _manager->Warn("SetLoops: a count must be -1 (forever) or at least 1, got " + std::to_string(count) +
                   "; looping forever");
    count = -1;
  }
  c->loops = count;
  c->loopType = type;
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetId(std::string id) {
  if (TweenCore* c = Core()) c->id = std::move(id);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetId(uint64_t id) {
  // SetId(7) and SetId("7") therefore tag alike, and KillById("7") finds both.
  return SetId(std::to_string(id));
}

template <class Self>
Self& BasicTweenHandle<Self>::SetTarget(SceneObject& target) {
  if (TweenCore* c = Core()) _manager->SetTarget(*c, &target);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::OnUpdate(std::function<void()> callback) {
  // An empty function is stored as null, so a plain pointer test tells whether there is anything
  // to call.
  if (TweenCore* c = Core())
    c->onUpdate = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::OnComplete(std::function<void()> callback) {
  if (TweenCore* c = Core())
    c->onComplete = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
  return self();
}

template <class Self>
void BasicTweenHandle<Self>::Kill(bool complete) {
  if (TweenCore* c = Core()) _manager->Kill(*c, complete);
}

template <class Self>
void BasicTweenHandle<Self>::Complete() {
  if (TweenCore* c = Core()) _manager->Complete(*c);
}

template <class Self>
void BasicTweenHandle<Self>::Pause() {
  TweenCore* c = Core();
  if (!c) return;
  if (c->parent)
    _manager->Warn("Pause: a tween inside a sequence plays with its sequence; pause the sequence instead");
  else
    c->paused = true;
}

template <class Self>
void BasicTweenHandle<Self>::Play() {
  if (TweenCore* c = Core()) c->paused = false;
}

template <class Self>
bool BasicTweenHandle<Self>::IsActive() const {
  return Core() != nullptr;
}

template <class Self>
bool BasicTweenHandle<Self>::IsPlaying() const {
  const TweenCore* c = Core();
  // A tween still waiting out its delay counts as playing.
  return c && !c->paused;
}

template <class Self>
float BasicTweenHandle<Self>::Elapsed() const {
  const TweenCore* c = Core();
  return c ? static_cast<float>(c->elapsed) : 0.0f;
}

template <class Self>
float BasicTweenHandle<Self>::Duration(bool includeLoops) const {
  TweenCore* c = Core();
  return c ? _manager->Duration(*c, includeLoops) : 0.0f;
}

// The member templates are defined in this source file, so other files link against these two
// instantiations; a further handle type needs its own line here.
template class BasicTweenHandle<Tween>;
template class BasicTweenHandle<Sequence>;

}  // namespace engine
