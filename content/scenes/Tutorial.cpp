#include "content/scenes/Tutorial.h"

#include <algorithm>
#include <limits>

#include "content/ObjectNames.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/UiParts.h"
#include "content/scenes/Hud.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/entrance/EntryZone.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/TreeZone.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

constexpr int32_t kIgnoreRaycastLayer = 2;  // taps go through to what stands behind
// The arrow's places are set so that its tip, bobbing down, comes to rest just over
// what it points at (the offset is the tank's, which stands on the floor).
constexpr float kWorldArrowOffset = 1.4f;
constexpr float kTreeTop = 4.4f;        // the arrow's place over a tree: its crown tops out at 4.5
constexpr float kBeforeTheDoor = 1.6f;  // the arrow's place at the door, out on the path
// The drop zone's marker, and the arrow over it, sit on the zone's half nearer the
// orchard: seen from the first tree the zone lies at the top of the view, under the
// instruction.
constexpr float kMarkerTowardsThePath = 0.5f;
// The fence round the doorway: out from the entrance trigger's middle, and back to
// the store's front (which stands 1.1 behind it), wider than the doorway.
constexpr float kFenceOut = 1.1f;
constexpr float kFenceDepth = 2.2f;
constexpr float kFenceHalfWidth = 2.2f;
const Color kArrowColor = Color::FromBytes(255, 122, 20);
const Color kMarkerColor = Color(1.0f, 0.86f, 0.2f, 0.55f);
const Color kFenceColor = Color::FromBytes(196, 58, 48);
const Color kPanelColor = Color(0.07f, 0.1f, 0.16f, 0.82f);

// An arrow along its own +z: a shaft behind a stepped head whose tip is at the origin,
// made twice, crossed about its length, so that it reads as an arrow from any side
// and from above rather than as a thin edge.
engine::SceneObject& BuildWorldArrow(engine::World& world) {
  engine::SceneObject& arrow = world.CreateObject("TutorialArrow");
  arrow.layer = kIgnoreRaycastLayer;
  engine::Transform& t = arrow.transform();
  constexpr float kThick = 0.36f;
  AddPart(world, "Shaft", ShapeKind::Box, {0.0f, 0.0f, -1.2f}, {kThick, kThick, 1.3f}, kArrowColor, &t);
  const float widths[] = {1.4f, 1.06f, 0.72f, 0.38f};
  float z = -0.6f;
  for (float width : widths) {
    AddPart(world, "Head", ShapeKind::Box, {0.0f, 0.0f, z}, {width, kThick, 0.18f}, kArrowColor, &t);
    AddPart(world, "Head", ShapeKind::Box, {0.0f, 0.0f, z}, {kThick, width, 0.18f}, kArrowColor, &t);
    z += 0.16f;
  }
  arrow.SetActive(false);
  return arrow;
}

// The tree nearest the entrance is the one the tutorial sends the player to; the
// arrow's place is over its crown.
engine::Transform* FirstTreeTop(engine::World& world, Vector3 entrance) {
  engine::Transform* first = nullptr;
  float best = std::numeric_limits<float>::max();
  for (game::TreeZone* zone : world.FindObjectsOfType<game::TreeZone>()) {
    const float d = Vector3::Distance(zone->transform().position(), entrance);
    if (d < best) {
      best = d;
      first = &zone->transform();
    }
  }
  if (!first) return nullptr;
  engine::SceneObject& top = world.CreateObject("FirstTreeTop", first);
  top.transform().SetLocalPosition({0.0f, kTreeTop, 0.0f});
  return &top.transform();
}

// A fence round the doorway, solid, so the store cannot be entered with fruit to drop:
// a front across the path and a side back to the store's front on each hand, so
// walking along the store's front does not slip round it into the doorway.
engine::SceneObject& BuildEntryBlocker(engine::World& world, Vector3 entrance) {
  engine::SceneObject& fence = world.CreateObject("EntranceBlocker");
  fence.layer = kIgnoreRaycastLayer;
  fence.transform().SetPosition({entrance.x, 0.0f, entrance.z + kFenceOut});
  engine::Transform& t = fence.transform();
  const auto rails = [&](const char* name, Vector3 centre, Vector3 size) {
    engine::SceneObject& side = world.CreateObject(name, &t);
    side.layer = kIgnoreRaycastLayer;
    side.transform().SetLocalPosition(centre);
    for (float y : {0.45f, 0.95f})
      AddPart(world, "Rail", ShapeKind::Box, {0.0f, y, 0.0f}, size, Color::white(), &side.transform());
    auto& wall = side.AddComponent<engine::BoxCollider>();
    wall.center = {0.0f, 1.0f, 0.0f};
    wall.size = {std::max(size.x, 0.4f), 2.0f, std::max(size.z, 0.4f)};
  };
  rails("FenceFront", {0.0f, 0.0f, 0.0f}, {2.0f * kFenceHalfWidth, 0.16f, 0.12f});
  for (float x : {-kFenceHalfWidth, kFenceHalfWidth})
    rails("FenceSide", {x, 0.0f, -0.5f * kFenceDepth}, {0.12f, 0.16f, kFenceDepth});
  for (float x : {-kFenceHalfWidth, kFenceHalfWidth})
    for (float z : {0.0f, -kFenceDepth})
      AddPart(world, "Post", ShapeKind::Box, {x, 0.6f, z}, {0.2f, 1.2f, 0.2f}, kFenceColor, &t);
  fence.SetActive(false);
  return fence;
}

struct Panel {
  engine::SceneObject* canvas = nullptr;
  engine::Label* text = nullptr;
};

// The instruction, under the upgrades button, in large print on a thin strip that keeps
// clear of what the arrows point at below it.
Panel BuildPanel(engine::World& world, engine::Transform& hudRoot) {
  engine::RectTransform& panel =
      AddRect(world, "TutorialPanel", hudRoot, {0.5f, 1.0f}, {0.0f, -330.0f}, {1000.0f, 110.0f});
  AddImage(panel, kPanelColor);
  engine::Label& text = AddLabel(AddStretchedRect(world, "TutorialText", panel.transform()),
                                 engine::TextAlignment::Center, 54.0f, "", Color::white());
  panel.sceneObject().SetActive(false);
  return {&panel.sceneObject(), &text};
}

engine::RectTransform& BuildUiArrow(engine::World& world, engine::Transform& hudRoot) {
  // As wide as the controls it points at; it takes their anchors, and the arrow is
  // drawn centred in its rect. Short enough that over the upgrades button, just under
  // the top bar, it stays below the bar's level label.
  engine::RectTransform& arrow =
      AddRect(world, "TutorialUiArrow", hudRoot, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 96.0f});
  engine::Image& image = AddImage(arrow, kArrowColor);
  image.sprite = "TutorialArrow";
  arrow.sceneObject().SetActive(false);
  return arrow;
}

}  // namespace

game::TutorialManager& BuildTutorial(engine::World& world, const Hud& hud, const TutorialLinks& links) {
  engine::SceneObject& object = world.CreateObject("TutorialManager");
  auto& tutorial = object.AddComponent<game::TutorialManager>();
  tutorial.uiManager = hud.uiManager;
  tutorial.virtualCameraHandler = world.FindObjectOfType<game::VirtualCameraHandler>();
  tutorial.swerveTutorial = hud.uiManager ? hud.uiManager->swerveTutorial : nullptr;
  tutorial.lemonadeTank = links.lemonadeTank;
  tutorial.floatingJoystick = &world.system<engine::FloatingJoystick>();
  tutorial.cameraStayDuration = 3.0f;
  tutorial.tutorialStartJuice = 5;

  tutorial.worldTutorialArrow = &BuildWorldArrow(world);
  tutorial.worldArrowOffset = kWorldArrowOffset;
  tutorial.worldArrowTweenAmount = 0.6f;
  tutorial.worldArrowTweenDuration = 0.45f;

  const auto* entryZone = world.FindObjectOfType<game::EntryZone>();
  const Vector3 entrance = entryZone ? entryZone->transform().position() : Vector3::zero();
  // The arrow's place at the door faces into the store (towards -z), a little way out
  // on the path: the way out is shown just before the door, the way in from the path.
  engine::SceneObject& entryPoint = world.CreateObject("TutorialEntryPoint");
  entryPoint.transform().SetPosition({entrance.x, 0.0f, entrance.z + kBeforeTheDoor});
  entryPoint.transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  tutorial.entryZone = &entryPoint.transform();
  tutorial.entryBlocker = &BuildEntryBlocker(world, entrance);
  tutorial.firstZone = FirstTreeTop(world, entrance);
  if (links.dropZone) {
    const Vector3 at = links.dropZone->transform().position();
    engine::SceneObject& marker =
        AddPart(world, "DropZoneMarker", ShapeKind::Cylinder, {at.x, 0.06f, at.z + kMarkerTowardsThePath},
                {3.0f, 0.04f, 3.0f}, kMarkerColor);
    marker.layer = kIgnoreRaycastLayer;
    marker.SetActive(false);
    tutorial.dropZone = &marker;
  }

  if (hud.root) {
    tutorial.uiTutorialArrow = &BuildUiArrow(world, *hud.root);
    const Panel panel = BuildPanel(world, *hud.root);
    tutorial.tutorialCanvas = panel.canvas;
    tutorial.tutorialText = panel.text;
  }
  tutorial.leaveStoreButtonArrowOffset = 0.0f;  // the tip touches the top edge, then dips in
  tutorial.uiArrowTweenAmount = 30.0f;          // down to above the control's caption
  tutorial.uiArrowTweenDuration = 0.45f;
  // The exit control waits in the hidden in-store set.
  if (engine::Transform* exit =
          hud.inStoreButtons ? hud.inStoreButtons->Find(content::names::kExitStoreButton) : nullptr)
    tutorial.leaveStoreButton = exit->sceneObject().GetComponent<engine::RectTransform>();
  if (engine::SceneObject* upgrades = world.Find(content::names::kPlayerUpgradeButton)) {
    tutorial.playerUpgradeButton = upgrades->GetComponent<engine::RectTransform>();
    if (auto* button = upgrades->GetComponent<engine::Button>())
      button->onClick.AddListener([&tutorial] { tutorial.EndPlayerUpgrades(); });
  }

  // Short enough for one line of the panel.
  tutorial.openCrateText = "Tap the crate to open it!";
  tutorial.exitShopText = "Out of juice! Go outside";
  tutorial.showTreeText = "Walk to the lemon tree";
  tutorial.dropFruitsText = "Drop the lemons at the arrow";
  tutorial.enterShopText = "Go back into the store";
  tutorial.playerUpgradesText = "Open the player upgrades";
  return tutorial;
}

}  // namespace content
