/*
 * Assembles a box-limbed character under a given parent and returns the four pivots an animator
 * turns. Both sides come from one description: the left limbs use the joints as given, the right
 * ones their mirror image.
 */
#include "content/parts/CharacterBody.h"

#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"

namespace content {

namespace {

// Reflects across the character's middle plane: a hip at x -0.2 gives the other at 0.2. A joint at
// x 0 would put both limbs in the same place.
engine::Vector3 Mirrored(engine::Vector3 v) { return {-v.x, v.y, v.z}; }

// A limb hanging from a pivot at its joint.
engine::Transform& AddLimb(engine::World& world, const char* name, engine::Vector3 joint, engine::Vector3 size,
                           engine::Color color, engine::Transform& parent) {
  engine::SceneObject& pivot = world.CreateObject(name, &parent);
  pivot.transform().SetLocalPosition(joint);
  // The box is centred half its length below the pivot, so its top face is at the joint. A limb
  // 0.8 long spans 0 to -0.8, and turning the pivot swings it from the top instead of about its
  // middle.
  AddPart(world, "Limb", engine::ShapeKind::Box, {0.0f, -size.y * 0.5f, 0.0f}, size, color, &pivot.transform());
  return pivot.transform();
}

}  // namespace

CharacterLimbs AddCharacterBody(engine::World& world, engine::Transform& parent, const CharacterBodyShape& shape) {
  CharacterLimbs limbs;
  limbs.leftLeg = &AddLimb(world, "LeftLeg", shape.hip, shape.legSize, shape.legColor, parent);
  limbs.rightLeg = &AddLimb(world, "RightLeg", Mirrored(shape.hip), shape.legSize, shape.legColor, parent);
  AddPart(world, shape.torsoName, engine::ShapeKind::Box, shape.torsoCentre, shape.torsoSize, shape.torsoColor,
          &parent);
  limbs.leftArm = &AddLimb(world, "LeftArm", shape.shoulder, shape.armSize, shape.armColor, parent);
  limbs.rightArm = &AddLimb(world, "RightArm", Mirrored(shape.shoulder), shape.armSize, shape.armColor, parent);
  // One number scales all three axes, which keeps the head round.
  AddPart(world, "Head", engine::ShapeKind::Sphere, shape.headCentre, engine::Vector3::one() * shape.headSize,
          shape.skin, &parent);
  return limbs;
}

}  // namespace content
