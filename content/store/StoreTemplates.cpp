/*
 * Makes the recipes for customers, coins, workers, worker crates and money bills. Nothing is
 * placed in the world here: each recipe is a function that gets a fresh root, and often its
 * ready-made components, and adds the shapes and settings. Customers and workers share AddPerson,
 * which builds the body and connects one Animator to both the limb swing and the sitting pose.
 * What a recipe needs later is captured by value, except the game settings, which workers reach
 * through a pointer.
 */
#include "content/store/StoreTemplates.h"

#include "content/parts/CharacterBody.h"
#include "content/parts/ParticleBursts.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/player/LimbAnimator.h"
#include "game/store/BoxTrigger.h"
#include "game/store/Coin.h"
#include "game/store/CustomerMovement.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/SittingPose.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

const Color kSkin = Color::FromBytes(242, 200, 160);
const Color kGold = Color::FromBytes(250, 196, 40);
const Color kWood = Color::FromBytes(176, 122, 70);
// Leans an order bubble back to face the store view, which looks down at 45 degrees.
constexpr float kBubbleTilt = 45.0f;

CharacterBodyShape PersonBody(Color shirt, Color legs) {
  return {.torsoName = "Body",
          .hip = {-0.18f, 0.8f, 0.0f},
          .legSize = {0.24f, 0.8f, 0.28f},
          .legColor = legs,
          .torsoCentre = {0.0f, 1.2f, 0.0f},
          .torsoSize = {0.7f, 0.8f, 0.4f},
          .torsoColor = shirt,
          .shoulder = {-0.46f, 1.55f, 0.0f},
          .armSize = {0.2f, 0.7f, 0.22f},
          .armColor = shirt,
          .headCentre = {0.0f, 1.9f, 0.0f},
          .headSize = 0.55f,
          .skin = kSkin};
}

// A person: legs, a body and arms of the shirt's colour, a head and a nose; the limbs
// swing with the animator on the root.
engine::Animator& AddPerson(engine::SceneObject& root, Color shirt, Color legs) {
  engine::World& world = root.world();
  // The body gets its own Model object under the root, so the sitting pose can be given the figure
  // alone, apart from the root that carries the controllers.
  engine::Transform& r = world.CreateObject("Model", &root.transform()).transform();
  auto& limbs = root.AddComponent<game::LimbAnimator>();
  const CharacterLimbs body = AddCharacterBody(world, r, PersonBody(shirt, legs));
  limbs.leftLeg = body.leftLeg;
  limbs.rightLeg = body.rightLeg;
  limbs.leftArm = body.leftArm;
  limbs.rightArm = body.rightArm;
  // The head's front is at z 0.275 and the nose spans 0.22 to 0.34, so it sticks out and shows
  // which way the person faces.
  AddPart(world, "Nose", ShapeKind::Box, {0.0f, 1.9f, 0.28f}, Vector3::one() * 0.12f, kSkin, &r);
  // The root must already carry an Animator, as the result is used without a null check. Both
  // callers list engine::Animator in Template::Make, which supplies it before the recipe runs.
  auto& animator = *root.GetComponent<engine::Animator>();
  limbs.animator = &animator;
  auto& seat = root.AddComponent<game::SittingPose>();
  seat.animator = &animator;
  seat.model = &r;
  // The pose works on the very leg transforms the limb animator swings, so these lines must come
  // after the limbs are filled in.
  seat.leftLeg = limbs.leftLeg;
  seat.rightLeg = limbs.rightLeg;
  return animator;
}

// The lambda copies the colour, speed and tip chance, so each template keeps its own look and the
// arguments need not live on.
engine::Template MakeCustomer(Color shirt, float speed, int32_t tipChance) {
  return engine::Template::Make<game::CustomerMovement, engine::Animator>(
      "Customer", [shirt, speed, tipChance](engine::SceneObject& root, game::CustomerMovement& customer,
                                            engine::Animator& animator) {
        AddPerson(root, shirt, Color::FromBytes(70, 70, 90));
        animator.SetBool("isWalking", true);  // customers come in walking
        animator.SetFloat("walkSpeed", 1.0f);
        customer.animators = {&animator};
        customer.speed = speed;
        customer.percentageOfGivingTips = tipChance;
        engine::World& world = root.world();
        engine::SceneObject& indicator = world.CreateObject("OrderIndicator", &root.transform());
        // Clears the head, whose top is at about 2.18.
        indicator.transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
        // A speech bubble turned to the store view while the customer sits facing the
        // counter: the cup of what they want and how many cups are still to come.
        engine::SceneObject& bubble = AddPart(world, "Bubble", ShapeKind::Quad, {0.22f, 0.0f, 0.05f},
                                              {1.1f, 0.7f, 1.0f}, Color::white(), &indicator.transform());
        bubble.transform().SetLocalEulerAngles({kBubbleTilt, 0.0f, 0.0f});
        // Sorts the bubble behind the cup and the number; without it the white quad could cover
        // them.
        bubble.GetComponent<engine::Shape>()->sortingOffset = -1;
        engine::SceneObject& tail = AddPart(world, "BubbleTail", ShapeKind::Quad, {0.0f, -0.36f, 0.05f},
                                            {0.22f, 0.22f, 1.0f}, Color::white(), &indicator.transform());
        // The extra 45 degrees about z turns the square tail into a diamond. Its centre lies at
        // the bubble's lower edge, so about half of it shows as a point below.
        tail.transform().SetLocalEulerAngles({kBubbleTilt, 0.0f, 45.0f});
        tail.GetComponent<engine::Shape>()->sortingOffset = -1;
        // The cup shape sits on the indicator itself, while the count needs its own object to
        // stand beside it. Neither the cup's colour nor the count's text is set here, since they
        // depend on an order the recipe cannot know.
        auto& icon = indicator.AddComponent<engine::Shape>();
        icon.kind = ShapeKind::Cylinder;
        icon.size = {0.3f, 0.42f, 0.3f};
        engine::SceneObject& count = world.CreateObject("OrderCount", &indicator.transform());
        count.transform().SetLocalPosition({0.46f, 0.0f, 0.0f});
        auto& label = count.AddComponent<engine::Shape>();
        label.kind = ShapeKind::Label;
        label.color = Color::FromBytes(40, 40, 48);
        label.fontSize = 0.5f;
        customer.orderIndicator = &indicator;
        customer.orderCountText = &label;
        // Hides the bubble, tail, cup and count together, as they all sit on or under the
        // indicator.
        indicator.SetActive(false);
      });
}

}  // namespace

StoreTemplates MakeStoreTemplates(const game::GameSettings& settings) {
  StoreTemplates t;
  // Speed and generosity are traded against each other: the slowest look (2.6) has a tip chance of
  // 50, the middle one (3.0) 40 and the fastest (3.4) 30.
  t.customers = {MakeCustomer(Color::FromBytes(90, 140, 220), 3.0f, 40),
                 MakeCustomer(Color::FromBytes(230, 120, 170), 2.6f, 50),
                 MakeCustomer(Color::FromBytes(120, 190, 110), 3.4f, 30)};

  t.coin = engine::Template::Make<game::Coin, engine::BoxCollider>("TipCoin", [](engine::SceneObject& root, game::Coin&,
                                                                                 engine::BoxCollider& box) {
    // Larger than the drawn coin, 0.9 against 0.7 across and 0.5 against 0.18 high, which makes a
    // small coin easier to tap.
    box.size = {0.9f, 0.5f, 0.9f};
    AddPart(root.world(), "Face", ShapeKind::Cylinder, Vector3::zero(), {0.7f, 0.18f, 0.7f}, kGold, &root.transform());
  });

  // Capturing the pointer instead of the struct means workers read the live settings rather than a
  // copy frozen when the templates were made.
  const game::GameSettings* tuning = &settings;
  t.worker = engine::Template::Make<game::IndoorPlayerMovementController, engine::Animator>(
      "Worker",
      [tuning](engine::SceneObject& root, game::IndoorPlayerMovementController& worker, engine::Animator& animator) {
        AddPerson(root, Color::FromBytes(250, 140, 60), Color::FromBytes(60, 60, 70));
        engine::World& world = root.world();
        // The torso's front is at z 0.2 and the apron spans 0.19 to 0.25, so it lies over the
        // shirt with no gap. It hangs on the root, so moving Model alone would leave it behind.
        AddPart(world, "Apron", ShapeKind::Box, {0.0f, 1.1f, 0.22f}, {0.6f, 0.8f, 0.06f}, Color::white(),
                &root.transform());
        worker.gameSettings = tuning;
        worker.speed = 4.0f;
        worker.rotatedDegreesPerSecond = 540.0f;
        worker.animators = {&animator};
        engine::SceneObject& hands = world.CreateObject("Hands", &root.transform());
        hands.transform().SetLocalPosition({0.0f, 1.0f, 0.55f});
        // The carry point is 0.55 ahead of the worker at chest height, clear of the body, and
        // turns with the root.
        worker.workerCarryLocation = &hands.transform();
        worker.idleParticle = &AddIdleSparkle(world, root.transform(), 2.1f);
      });

  t.workerCrate = engine::Template::Make<game::BoxTrigger, engine::BoxCollider>(
      "WorkerCrate", [](engine::SceneObject& root, game::BoxTrigger& crate, engine::BoxCollider& box) {
        box.size = {1.6f, 1.6f, 1.6f};
        // The root's origin is on the floor, so the box is raised by half its height, 0.8, to
        // match the drawn crate.
        box.center = {0.0f, 0.8f, 0.0f};
        engine::World& world = root.world();
        AddPart(world, "Crate", ShapeKind::Box, {0.0f, 0.8f, 0.0f}, Vector3::one() * 1.6f, kWood, &root.transform());
        // Slightly wider than the crate, by 0.025 on each side, so the band's faces do not
        // coincide with the wood and flicker.
        AddPart(world, "Band", ShapeKind::Box, {0.0f, 0.8f, 0.0f}, {1.65f, 0.25f, 1.65f}, Color::FromBytes(120, 80, 44),
                &root.transform());
        crate.poof = &AddBurst(world, root.transform(), {0.0f, 0.8f, 0.0f}, Color::white(), 1.6f);
        crate.poofDuration = 0.7f;
      });

  // Needs no component of its own. MoneyPooler keeps the address of this template, so the returned
  // StoreTemplates must stay in one place for as long as bills are made from it.
  t.bill = engine::Template("MoneyBill", [](engine::SceneObject& root) {
    AddPart(root.world(), "Note", ShapeKind::Box, Vector3::zero(), {0.8f, 0.4f, 0.05f}, Color::FromBytes(110, 190, 90),
            &root.transform());
  });
  return t;
}

}  // namespace content
