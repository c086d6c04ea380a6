#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with the
// ordered list of its children.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return *_owner; }

  Vector3 localPosition() const { return _localPosition; }
  Quaternion localRotation() const { return _localRotation; }
  Vector3 localScale() const { return _localScale; }
  void SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
  }
  void SetLocalRotation(Quaternion r) {
    _localRotation = r.normalized();
    Touch();
  }
  void SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = Quaternion::Euler(degrees);
    Touch();
  }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  // Turns by Euler angles in degrees about the object's own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Quaternion::Euler(degrees)); }

  // The world's pose clock (World::poseClock) when this transform's local pose or parent
  // last changed; 0 if never. A world pose computed at clock C still holds while neither
  // the transform nor any parent up its chain has changed after C.
  uint64_t changedAt() const { return _changedAt; }
  void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

  Transform* parent() const { return _parent; }
  Transform& root();
  // Moves this transform under parent (nullptr: to the top level). keepWorld keeps the world pose.
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

 private:
  friend class World;
  void DetachFromParent();
  // Stamps a change of the local pose or the parent.
  void Touch();
  // The world pose of a transform with a parent, from its parent's as the plain
  // formulas give it, kept until this transform or one up its chain changes.
  // `stamp` is the latest change up the chain.
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const WorldPose& Pose(uint64_t& stamp) const;
  const WorldPose& Pose() const {
    uint64_t stamp = 0;
    return Pose(stamp);
  }

  SceneObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one();
  uint64_t _changedAt = 0;
  mutable WorldPose _pose;
  mutable uint64_t _poseStamp = 0;  // the chain's latest change when _pose was worked out
  mutable bool _poseValid = false;
};

}  // namespace engine
