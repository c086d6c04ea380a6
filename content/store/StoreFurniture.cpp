/*
 * Creates the store's purchasable furniture from a table, one hidden object per row, and lists the
 * pieces in a FurnitureManager. A row gives the type, place, cost and tip additions, while the
 * visible parts come from a switch on the type. A new piece therefore needs both a row and a case.
 */
#include "content/store/StoreFurniture.h"

#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "game/economy/Furniture.h"
#include "game/economy/FurnitureManager.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;
using game::FurnitureType;

// One row of the table below: where a piece stands and the values copied into its Furniture
// component.
struct PieceLook {
  FurnitureType type;
  const char* name;
  Vector3 place;  // on the floor; the crate lands here
  int32_t cost;
  int32_t tipPercentage;
  int32_t tipValue;
};

// Cheapest first, in the order a player meets them walking in.
constexpr PieceLook kPieces[] = {
    {FurnitureType::Plant, "Plant", {6.2f, 0.0f, -18.2f}, 60, 1, 1},
    {FurnitureType::Blackboard, "Blackboard", {-2.25f, 0.0f, -18.3f}, 90, 1, 1},
    {FurnitureType::Cat, "Cat", {-4.2f, 0.0f, -11.6f}, 140, 2, 1},
    {FurnitureType::Table, "Table", {3.6f, 0.0f, -11.5f}, 200, 2, 2},
    {FurnitureType::NeonSign, "NeonSign", {2.25f, 0.0f, -18.3f}, 280, 3, 2},
    {FurnitureType::Mascot, "Mascot", {-2.2f, 0.0f, -11.4f}, 380, 3, 3},
};

// Adds the parts as children of root, with heights measured from the floor. There is no default
// case, so a type without its own case gets a working but invisible piece.
void AddLook(engine::World& world, FurnitureType type, engine::Transform& root) {
  auto part = [&](const char* name, ShapeKind kind, Vector3 at, Vector3 size, Color color) {
    AddPart(world, name, kind, at, size, color, &root);
  };
  switch (type) {
    case FurnitureType::Blackboard:
      part("Board", ShapeKind::Box, {0.0f, 2.2f, 0.0f}, {2.0f, 1.3f, 0.12f}, Color::FromBytes(40, 60, 50));
      // The larger frame sits behind the board: its front is at -0.03 + 0.05 = 0.02, against 0.06
      // for the board, so only its rim shows. The chalk spans 0.06 to 0.08 and so lies right on
      // the board's face.
      part("Frame", ShapeKind::Box, {0.0f, 2.2f, -0.03f}, {2.2f, 1.5f, 0.1f}, Color::FromBytes(150, 100, 60));
      part("Chalk", ShapeKind::Box, {0.0f, 2.4f, 0.07f}, {1.4f, 0.08f, 0.02f}, Color::white());
      break;
    case FurnitureType::NeonSign:
      part("Tube", ShapeKind::Box, {0.0f, 3.0f, 0.0f}, {1.9f, 0.5f, 0.1f}, Color::FromBytes(255, 70, 190));
      // Larger than the tube by 0.3 each way and set behind it, so the translucent colour shows as
      // a rim of 0.15 on every side.
      part("Glow", ShapeKind::Box, {0.0f, 3.0f, -0.05f}, {2.2f, 0.8f, 0.05f}, Color(1.0f, 0.5f, 0.85f, 0.35f));
      break;
    case FurnitureType::Plant:
      part("Pot", ShapeKind::Cylinder, {0.0f, 0.35f, 0.0f}, {0.7f, 0.7f, 0.7f}, Color::FromBytes(190, 90, 50));
      part("Leaves", ShapeKind::Sphere, {0.0f, 1.2f, 0.0f}, {1.1f, 1.2f, 1.1f}, Color::FromBytes(70, 160, 70));
      break;
    case FurnitureType::Cat:
      part("Body", ShapeKind::Sphere, {0.0f, 0.3f, 0.0f}, {0.7f, 0.5f, 0.45f}, Color::FromBytes(240, 150, 60));
      part("Head", ShapeKind::Sphere, {0.35f, 0.6f, 0.0f}, {0.36f, 0.36f, 0.36f}, Color::FromBytes(240, 150, 60));
      break;
    case FurnitureType::Mascot:
      part("Body", ShapeKind::Cylinder, {0.0f, 0.9f, 0.0f}, {0.8f, 1.8f, 0.8f}, Color::FromBytes(255, 220, 60));
      // The face reaches down to 2.1 - 0.4 = 1.7, sinking 0.1 into the body that ends at 1.8, so
      // no gap shows.
      part("Face", ShapeKind::Sphere, {0.0f, 2.1f, 0.0f}, {0.8f, 0.8f, 0.8f}, Color::FromBytes(255, 235, 120));
      break;
    case FurnitureType::Table:
      part("Top", ShapeKind::Cylinder, {0.0f, 0.8f, 0.0f}, {1.3f, 0.08f, 1.3f}, Color::FromBytes(230, 230, 235));
      part("Leg", ShapeKind::Cylinder, {0.0f, 0.4f, 0.0f}, {0.15f, 0.8f, 0.15f}, Color::FromBytes(90, 90, 100));
      break;
  }
}

}  // namespace

game::FurnitureManager& BuildStoreFurniture(engine::World& world, const engine::Template& crate) {
  auto& manager = world.CreateObject("FurnitureManager").AddComponent<game::FurnitureManager>();
  for (const PieceLook& look : kPieces) {
    engine::SceneObject& root = world.CreateObject(look.name);
    root.transform().SetPosition(look.place);
    AddLook(world, look.type, root.transform());
    auto& piece = root.AddComponent<game::Furniture>();
    piece.furnitureType = look.type;
    piece.cost = look.cost;
    // All pieces share the one crate template by address, so it must outlive them.
    piece.crate = &crate;
    piece.tipPercentageAddition = look.tipPercentage;
    piece.tipValueAddition = look.tipValue;
    // Deactivating the root hides its parts too; the manager still reaches the piece through the
    // pointer stored next, in table order.
    root.SetActive(false);
    manager.furnitureList.push_back(&piece);
  }
  return manager;
}

}  // namespace content
