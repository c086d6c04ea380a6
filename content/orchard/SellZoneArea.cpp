/*
 * Builds the pad where fruit is sold, the crate behind it and the label for the sale amount. The
 * scene parts come first because the two game components only take pointers to them. The SellZone
 * sits on the pad and the SellBox on the crate object, and each ends up with a link to the other
 * side.
 */
#include "content/orchard/SellZoneArea.h"

#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/view/SimpleAnimation.h"
#include "game/orchard/SellBox.h"
#include "game/orchard/SellZone.h"

namespace content {

namespace {
using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

constexpr Vector3 kZoneCentre{5.2f, 0.0f, -6.0f};
constexpr Vector3 kZoneSize{4.0f, 2.0f, 3.6f};
// On the same line as the drop zone's baskets, 2.4 behind the centre of this pad.
constexpr Vector3 kBoxAt{5.2f, 0.0f, -8.4f};
}  // namespace

game::SellZone& BuildSellZoneArea(engine::World& world) {
  engine::SceneObject& zoneObject = AddPart(world, "SellZone", ShapeKind::Box, kZoneCentre + Vector3{0.0f, 0.02f, 0.0f},
                                            {kZoneSize.x, 0.04f, kZoneSize.z}, Color(0.98f, 0.78f, 0.3f, 0.7f));
  auto& trigger = zoneObject.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = kZoneSize;

  engine::SceneObject& box = world.CreateObject("SellBox");
  box.transform().SetPosition(kBoxAt);
  AddPart(world, "Crate", ShapeKind::Box, {0.0f, 0.45f, 0.0f}, {1.5f, 0.9f, 1.2f}, Color::FromBytes(150, 98, 52),
          &box.transform());
  engine::SceneObject& drop = world.CreateObject("DropPoint", &box.transform());
  // The crate is 0.9 high and stands on the ground, so this point lies 0.1 below its top.
  drop.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
  auto& pop = box.AddComponent<engine::SimpleAnimation>();
  // The clip must not run by itself when the box is created; SellBox receives the animation below.
  pop.playAutomatically = false;
  pop.AddClip("Pop", 0.4f);

  // The label is given no parent, so it is placed from kBoxAt directly and is not part of the box
  // that the animation belongs to.
  engine::SceneObject& labelObject =
      AddPart(world, "SaleLabel", ShapeKind::Label, kBoxAt + Vector3{0.0f, 2.4f, 0.0f}, Vector3::one(), Color::white());
  auto& label = *labelObject.GetComponent<engine::Shape>();
  label.fontSize = 0.8f;
  // Only the object is switched off. The zone gets the label's Shape, so showing the text also
  // takes activating the object that carries it.
  labelObject.SetActive(false);

  auto& sellZone = zoneObject.AddComponent<game::SellZone>();
  sellZone.sellValue = 1;
  sellZone.timeToDropFruit = 0.35f;
  sellZone.dropDelay = 0.15f;
  sellZone.dropTransform = &drop.transform();
  sellZone.sellBox = &box;
  sellZone.priceAdditionTextDisappearDuration = 1.2f;
  sellZone.saleLabel = &label;

  auto& sellBox = box.AddComponent<game::SellBox>();
  // SellBox needs the zone's address, so the zone component has to be added before this one.
  sellBox._sellZone = &sellZone;
  sellBox.animation = &pop;
  return sellZone;
}

}  // namespace content
