/*
 * Turns local poses into world poses through the parent chain, and edits that chain. World reads
 * of a transform with a parent go through Pose, which keeps its result together with the stamp of
 * the latest change up the chain. Setters write only local values and end in Touch, which advances
 * the world's shared _poseClock, so moving an ancestor makes the kept poses below it stale without
 * visiting them. Top-level transforms bypass the kept pose, and Pose must not be called on one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A zero scale component gives 0 instead of infinity or NaN: {6, 4, 2} by {2, 0, 1} is {3, 0, 2}.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}
}  // namespace

// Recurses to the top on each call, because only the ancestors' stamps can tell whether the kept
// pose still holds; a hit saves the arithmetic, not the walk.
const Transform::WorldPose& Transform::Pose(uint64_t& stamp) const {
  uint64_t parentStamp = 0;
  const Transform& p = *_parent;
  const WorldPose* up = p._parent ? &p.Pose(parentStamp) : nullptr;
  if (!up) parentStamp = p._changedAt;
  stamp = std::max(_changedAt, parentStamp);
  if (_poseValid && stamp == _poseStamp) return _pose;
  // A top-level parent's world pose is its local one.
  const Vector3 parentPosition = up ? up->position : p._localPosition;
  const Quaternion parentRotation = up ? up->rotation : p._localRotation;
  const Vector3 parentScale = up ? up->scale : p._localScale;
  // With an unrotated parent at (10, 0, 0) of scale 2, a local (1, 0, 0) lands at (12, 0, 0).
  _pose.position = parentPosition + parentRotation * Vector3::Scale(parentScale, _localPosition);
  // Normalizing keeps rounding errors from building up along a deep chain.
  _pose.rotation = (parentRotation * _localRotation).normalized();
  _pose.scale = Vector3::Scale(parentScale, _localScale);
  _poseStamp = stamp;
  _poseValid = true;
  return _pose;
}

Vector3 Transform::position() const { return _parent ? Pose().position : _localPosition; }

Quaternion Transform::rotation() const { return _parent ? Pose().rotation : _localRotation; }

Vector3 Transform::lossyScale() const { return _parent ? Pose().scale : _localScale; }

void Transform::SetPosition(Vector3 p) {
  _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(Quaternion r) {
  _localRotation = _parent ? (Quaternion::Inverse(_parent->rotation()) * r).normalized() : r.normalized();
  Touch();
}

void Transform::Touch() { _changedAt = ++_owner->world()._poseClock; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  if (!_parent) return _localPosition + _localRotation * Vector3::Scale(_localScale, local);
  const WorldPose& pose = Pose();
  return pose.position + pose.rotation * Vector3::Scale(pose.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order: translation, then rotation, then scale.
  if (!_parent) return SafeDivide(Quaternion::Inverse(_localRotation) * (world - _localPosition), _localScale);
  const WorldPose& pose = Pose();
  return SafeDivide(Quaternion::Inverse(pose.rotation) * (world - pose.position), pose.scale);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  const Vector3 d = worldPoint - position();
  if (d.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(d, up));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  _poseValid = false;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
  // The world pose has to be read before detaching, while the old parent still defines it.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (keepWorld) {
    // These setters convert through _parent, so the new link must already be in place.
    SetPosition(worldPos);
    SetRotation(worldRot);
    _localScale = _parent ? SafeDivide(worldScale, _parent->lossyScale()) : worldScale;
  }
  Touch();
  _owner->world().OnParentChanged(*_owner);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return _owner->world().RootSiblingIndex(*_owner);
  const auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so in a list of three an index of 3 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : _children) {
    if (c->_owner->name == head) {
      if (slash == std::string_view::npos) return c;
      // When the rest of the path fails under this child, the search goes on to later siblings of
      // the same name.
      if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

}  // namespace engine
