/*
 * Assembles the walking outdoor character in the world and wires its components together. One root
 * object carries the physics, animation, movement and fruit stack, while child objects hold the
 * visible parts, the anchor of the stack with its sign, and the dust. The components find each
 * other through plain pointers, so each piece is created before the one that is given its address.
 * The movement controller and the limb animator share one Animator, which links walking to the
 * swing of the legs and arms. The returned struct hands the main controllers to the caller for
 * further wiring.
 */
#include "content/scenes/OutdoorPlayer.h"

#include "content/parts/CharacterBody.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "game/core/PlayerCollider.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/PlayerStackMaxIndicator.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/player/LimbAnimator.h"
#include "game/entrance/PlayerMovementCoordinator.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

const Color kSkin = Color::FromBytes(240, 196, 160);
const Color kShirt = Color::FromBytes(46, 134, 222);
const Color kTrousers = Color::FromBytes(52, 62, 96);
const Color kCap = Color::FromBytes(236, 72, 60);
// The numbers fit together from the ground up: legs 0.85 long match a hip at 0.85, the torso is
// 0.9 high around 1.3 and so spans 0.85 to 1.75, and the head of 0.62 around 2.1 starts just above
// it at 1.79. Changing one size means moving its neighbours.
const CharacterBodyShape kBody{.hip = {-0.2f, 0.85f, 0.0f},
                               .legSize = {0.26f, 0.85f, 0.3f},
                               .legColor = kTrousers,
                               .torsoCentre = {0.0f, 1.3f, 0.0f},
                               .torsoSize = {0.78f, 0.9f, 0.46f},
                               .torsoColor = kShirt,
                               .shoulder = {-0.5f, 1.68f, 0.0f},
                               .armSize = {0.2f, 0.72f, 0.22f},
                               .armColor = kSkin,
                               .headCentre = {0.0f, 2.1f, 0.0f},
                               .headSize = 0.62f,
                               .skin = kSkin};

}  // namespace

OutdoorPlayer BuildOutdoorPlayer(engine::World& world, const game::GameSettings& settings) {
  engine::SceneObject& player = world.CreateObject("Player");
  player.tag = game::kPlayerTag;
  // Every level starts in the store: just inside the door.
  player.transform().SetPosition({0.0f, 0.0f, -12.0f});
  engine::Transform& root = player.transform();

  auto& body = player.AddComponent<engine::Rigidbody>();
  // Contacts must not tip the body over; turning is left to the movement controller and its own
  // turn rate below.
  body.constraints = engine::RigidbodyConstraints::FreezeRotation;
  auto& capsule = player.AddComponent<engine::CapsuleCollider>();
  // With height 2 and centre at 1 the capsule stands on the root's origin, so the player's
  // position is the point between the feet.
  capsule.center = {0.0f, 1.0f, 0.0f};
  capsule.radius = 0.45f;
  capsule.height = 2.0f;
  auto& reach = player.AddComponent<engine::SphereCollider>();
  // A trigger reports overlaps without pushing, so this wider sphere extends the reach to 1.2,
  // which is 0.75 beyond the solid capsule, and does not block walking.
  reach.isTrigger = true;
  reach.center = {0.0f, 0.5f, 0.0f};
  reach.radius = 1.2f;
  auto& animator = player.AddComponent<engine::Animator>();

  // The character: legs, body, arms, head with a cap, and a basket on the back.
  const CharacterLimbs limbs = AddCharacterBody(world, root, kBody);
  AddPart(world, "Cap", ShapeKind::Cylinder, {0.0f, 2.38f, 0.0f}, {0.64f, 0.16f, 0.64f}, kCap, &root);
  AddPart(world, "Peak", ShapeKind::Box, {0.0f, 2.33f, 0.36f}, {0.5f, 0.06f, 0.3f}, kCap, &root);
  // The character faces +z, so negative z is its back. The torso ends at -0.23 and the basket
  // spans -0.26 to -0.58, which keeps the two from cutting into each other.
  AddPart(world, "Basket", ShapeKind::Box, {0.0f, 1.35f, -0.42f}, {0.62f, 0.7f, 0.32f}, Color::FromBytes(176, 122, 64),
          &root);

  engine::SceneObject& stackBase = world.CreateObject("StackLocation", &root);
  // The basket's top is at 1.35 + 0.35 = 1.7, so the carried fruit start 0.2 above it.
  stackBase.transform().SetLocalPosition({0.0f, 1.9f, -0.5f});
  engine::SceneObject& sign = AddPart(world, "StackFull", ShapeKind::Label, {}, {1.0f, 1.0f, 1.0f},
                                      Color::FromBytes(255, 80, 60), &stackBase.transform());
  auto& signShape = *sign.GetComponent<engine::Shape>();
  signShape.text = "FULL";
  signShape.fontSize = 0.7f;
  sign.AddComponent<game::PlayerStackMaxIndicator>();
  // Hidden at first; the fruit stack receives it below as its maxIndicator.
  sign.SetActive(false);

  engine::SceneObject& dustObject = world.CreateObject("Dust", &root);
  dustObject.transform().SetLocalPosition({0.0f, 0.1f, -0.3f});
  auto& dust = dustObject.AddComponent<engine::ParticleEffect>();
  dust.looping = true;
  dust.startLifetime = 0.6f;
  dust.startSpeed = 0.8f;
  dust.startSize = 0.35f;
  dust.startColor = Color(0.93f, 0.86f, 0.7f, 0.8f);
  // Positive y gravity makes the dust drift upwards instead of falling.
  dust.gravity = {0.0f, 0.6f, 0.0f};

  auto& swing = player.AddComponent<game::LimbAnimator>();
  swing.animator = &animator;
  swing.leftLeg = limbs.leftLeg;
  swing.rightLeg = limbs.rightLeg;
  swing.leftArm = limbs.leftArm;
  swing.rightArm = limbs.rightArm;

  auto& movement = player.AddComponent<game::JoystickPlayerMovementController>();
  movement.body = &body;
  movement.animators = {&animator};
  // Kept as a pointer, so the settings must outlive the player.
  movement.gameSettings = &settings;
  movement.rotatedDegreesPerSecond = 720.0f;
  movement.walkingParticle = &dust;

  auto& stack = player.AddComponent<game::FruitCollectionController>();
  stack.stackLocation = &stackBase.transform();
  stack.differenceBetweenFruits = {0.0f, 0.55f, 0.0f};
  // Quick enough to keep up with a running player, loose enough to sway.
  stack.maxStepSize = 30.0f;
  stack.minStepSize = 12.0f;
  stack.steepness = 20.0f;
  stack.maxIndicator = &sign;

  auto& coordinator = player.AddComponent<game::PlayerMovementCoordinator>();
  coordinator.outsidePlayerMovementController = &movement;
  // The world's player object owns these components; the pointers are good only as long as it
  // exists.
  return {&movement, &coordinator, &stack};
}

}  // namespace content
