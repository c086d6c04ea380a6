#pragma once
// A character of simple parts: two legs, a torso, two arms and a head. The legs and
// arms are boxes hanging from pivots at their joints, so turning a pivot swings its
// limb; the builder of each character adds what sets it apart (a cap, an apron, a
// nose) and hands the pivots to its animator.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

// Proportions and colours; the joints are those of the left side, the right mirrors them.
struct CharacterBodyShape {
  const char* torsoName = "Torso";
  engine::Vector3 hip;
  engine::Vector3 legSize;
  engine::Color legColor;
  engine::Vector3 torsoCentre;
  engine::Vector3 torsoSize;
  engine::Color torsoColor;
  engine::Vector3 shoulder;
  engine::Vector3 armSize;
  engine::Color armColor;
  engine::Vector3 headCentre;
  float headSize = 0.0f;
  engine::Color skin;
};

// The pivots that swing the limbs.
struct CharacterLimbs {
  engine::Transform* leftLeg = nullptr;
  engine::Transform* rightLeg = nullptr;
  engine::Transform* leftArm = nullptr;
  engine::Transform* rightArm = nullptr;
};

// The body's parts under parent, in the order legs, torso, arms, head.
CharacterLimbs AddCharacterBody(engine::World& world, engine::Transform& parent, const CharacterBodyShape& shape);

}  // namespace content
