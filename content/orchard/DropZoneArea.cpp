/*
 * Builds the pad where fruit is dropped, the row of three baskets behind it and a count label
 * above each basket. The beverage's enum value doubles as the index for positions and baskets, so
 * the loop order, the enum and kBasketX have to match. Each basket is finished first, then listed
 * in the drop zone and tied to its own label. The components keep a pointer to the settings, which
 * must therefore outlive them.
 */
#include "content/orchard/DropZoneArea.h"

#include "content/parts/BeverageLook.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/FruitStorage.h"
#include "game/ui/FruitAmountDisplay.h"
#include "game/ui/FruitAmountDisplayController.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// In front of the store, left of the path to its door, far enough in that the
// store view shows the outer basket and its label whole.
constexpr Vector3 kZoneCentre{-4.2f, 0.0f, -6.0f};
// The trigger uses the full 2 units of height, while the visible pad takes only x and z. With the
// centre above, the zone covers x -6.7 to -1.7 and z -7.8 to -4.2, just in front of the baskets'
// centres at -8.4.
constexpr Vector3 kZoneSize{5.0f, 2.0f, 3.6f};
constexpr float kBasketZ = -8.4f;
// Spaced so that the widest counts ("13/13") stand clear of each other.
constexpr float kBasketX[3] = {-6.0f, -4.2f, -2.4f};
constexpr float kDropDelay = 0.12f;
constexpr float kLabelHeight = 1.9f;

// Makes one basket object with its woven body, coloured band, drop point and sign, then adds the
// storage that refers to them. The caller gets the storage component, not the scene object.
game::FruitStorage& BuildBasket(engine::World& world, game::AvailableBeverages kind,
                                const game::GameSettings& settings) {
  const auto index = static_cast<size_t>(kind);
  engine::SceneObject& basketObject = world.CreateObject("Basket");
  basketObject.transform().SetPosition({kBasketX[index], 0.0f, kBasketZ});
  // Parts are placed by their centre, so a height of 0.5 at y 0.25 stands on the ground. The
  // band's top ends level with the rim at 0.5, and the drop point at 0.55 sits just above it.
  AddPart(world, "Weave", ShapeKind::Cylinder, {0.0f, 0.25f, 0.0f}, {1.25f, 0.5f, 1.25f},
          Color::FromBytes(190, 140, 80), &basketObject.transform());
  AddPart(world, "Band", ShapeKind::Cylinder, {0.0f, 0.45f, 0.0f}, {1.32f, 0.1f, 1.32f}, BeverageColor(kind),
          &basketObject.transform());
  engine::SceneObject& dropPoint = world.CreateObject("DropPoint", &basketObject.transform());
  dropPoint.transform().SetLocalPosition({0.0f, 0.55f, 0.0f});
  // On the basket's front, below its count.
  engine::SceneObject& full = AddPart(world, "FullSign", ShapeKind::Label, {0.0f, 0.25f, 0.75f}, Vector3::one(),
                                      Color::FromBytes(255, 96, 80), &basketObject.transform());
  auto& fullLabel = *full.GetComponent<engine::Shape>();
  fullLabel.text = "FULL";
  fullLabel.fontSize = 0.4f;
  // The sign starts hidden and is handed to the storage below as its fullIndicator.
  full.SetActive(false);

  auto& basket = basketObject.AddComponent<game::FruitStorage>();
  basket.targetBeverage = kind;
  basket.gameSettings = &settings;
  // The starting capacity comes from the first lemonade level for every kind of fruit. With no
  // levels in the settings it falls back to 5, which also avoids calling front() on an empty list.
  basket.maxFruit = settings.lemonadeLevels.empty() ? 5 : settings.lemonadeLevels.front().storageSize;
  basket.fullIndicator = &full;
  basket.dropPoint = &dropPoint.transform();
  // Only the lemon basket starts active. The other two are still fully built and returned, so the
  // drop zone and labels can point to them before they are switched on.
  if (kind != game::AvailableBeverages::Lemonade) basketObject.SetActive(false);
  return basket;
}

}  // namespace

DropZoneArea BuildDropZoneArea(engine::World& world, const game::GameSettings& settings) {
  DropZoneArea built;
  // Half of the pad's 0.04 thickness is added to the centre, so its underside lies at ground
  // level.
  engine::SceneObject& zoneObject = AddPart(world, "DropZone", ShapeKind::Box, kZoneCentre + Vector3{0.0f, 0.02f, 0.0f},
                                            {kZoneSize.x, 0.04f, kZoneSize.z}, Color(0.42f, 0.74f, 0.95f, 0.7f));
  auto& trigger = zoneObject.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = kZoneSize;
  auto& dropZone = zoneObject.AddComponent<game::DropZone>();
  dropZone.gameSettings = &settings;
  dropZone.dropDelay = kDropDelay;

  // The labels hang under an object of their own rather than under the baskets, which gives the
  // controller added at the end one common parent for all three.
  engine::SceneObject& labels = world.CreateObject("StorageLabels");
  for (int kind = 0; kind < 3; ++kind) {
    const auto beverage = static_cast<game::AvailableBeverages>(kind);
    game::FruitStorage& basket = BuildBasket(world, beverage, settings);
    // Inactive baskets are listed too, so the position in this vector equals the beverage's enum
    // value.
    dropZone.baskets.push_back(&basket);

    engine::SceneObject& labelObject =
        AddPart(world, "StorageLabel", ShapeKind::Label, {kBasketX[kind], kLabelHeight, kBasketZ}, Vector3::one(),
                Color::white(), &labels.transform());
    labelObject.transform().SetPosition({kBasketX[kind], kLabelHeight, kBasketZ});
    auto& display = labelObject.AddComponent<game::FruitAmountDisplay>();
    display.text = labelObject.GetComponent<engine::Shape>();
    display.text->fontSize = 0.45f;
    display.gradient.keys = {{0.0f, Color::FromBytes(232, 52, 44)}, {1.0f, Color::FromBytes(255, 206, 70)}};
    display.tankType = beverage;
    display.breatheDuration = 0.6f;
    display.breatheEase = engine::Ease::InOutSine;
    // Each display gets the storage built in this same pass, so its tankType and the storage's
    // targetBeverage agree.
    display._thisStorage = &basket;
  }
  built.dropZone = &dropZone;
  // Added after the loop, when the three displays already exist below this object.
  built.storageLabels = &labels.AddComponent<game::FruitAmountDisplayController>();
  return built;
}

}  // namespace content
