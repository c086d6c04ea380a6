/*
 * Builds the investor as a world object with a trigger, box-and-sphere visuals and two scripts,
 * and a separate screen canvas with the offer. BuildInvestor makes the figure first, then calls
 * BuildPopUp and hands the panel's object to the coming script. The small Add helpers build the
 * canvas from rects, labels and buttons. The scripts are wired by plain pointers to objects
 * created in the world, so those objects must live as long as the scripts use them. The panel and
 * its backdrop start inactive.
 */
#include "content/economy/Investor.h"

#include "content/ObjectNames.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/InvestAmountScript.h"
#include "game/economy/InvestorComingScript.h"
#include "game/economy/InvestorPopUpScript.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;

// On the store's island on every level, where the orchard gives way to the shore.
constexpr Vector3 kInvestorAt{-8.5f, 0.0f, 24.0f};
// Whole seconds, passed on as the coming script's coolDown.
constexpr int32_t kCoolDownSeconds = 90;
// Passed on as moneyPerScreenSecond: at 0.5, a minute counts for 30 coins.
constexpr float kCoinsPerSecondOfPlay = 0.5f;

// The position is an offset from the anchor, not from a corner of the screen. The title, for
// example, is pinned to the top middle of the panel with y = -110, which puts it below the upper
// edge.
engine::RectTransform& AddRect(engine::World& world, const char* name, engine::Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size) {
  engine::SceneObject& o = world.CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.PinTo(anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::Label& AddText(engine::World& world, engine::RectTransform& rect, const char* text, float fontSize) {
  // The label gets a child object of its own, stretched over the rect, so the rect's object stays
  // free to carry an image and a button.
  engine::SceneObject& o = world.CreateObject("Text", &rect.transform());
  o.AddComponent<engine::RectTransform>().Stretch();
  auto& label = o.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::Center;
  label.color = Color::white();
  // The text lies over the button's image; taking no raycasts, it leaves the tap to the button.
  label.raycastTarget = false;
  return label;
}

// Returns the button so that the caller can attach its own click handler; none is attached here.
engine::Button& AddButton(engine::World& world, const char* name, engine::Transform& parent, Vector2 at,
                          const char* text, Color color) {
  engine::RectTransform& rect = AddRect(world, name, parent, {0.5f, 0.5f}, at, {320.0f, 120.0f});
  auto& image = rect.sceneObject().AddComponent<engine::Image>();
  image.color = color;
  auto& button = rect.sceneObject().AddComponent<engine::Button>();
  // The image sits on the same object as the button and must be added first, since the button
  // points at it.
  button.targetImage = &image;
  AddText(world, rect, text, 50.0f);
  return button;
}

// The offer over a dimmed screen: the sum, a button that plays the video, one that declines.
game::InvestorPopUpScript& BuildPopUp(engine::World& world) {
  // The canvas has its own root object, apart from the investor, so hiding the figure does not
  // touch the offer.
  engine::SceneObject& canvasObject = world.CreateObject("InvestorCanvas");
  canvasObject.AddComponent<engine::RectTransform>();
  canvasObject.AddComponent<engine::Canvas>().sortingOrder = 20;
  canvasObject.AddComponent<engine::GraphicRaycaster>();
  engine::Transform& root = canvasObject.transform();

  // A sibling of the panel rather than its parent: the two are switched on and off separately, and
  // the script receives the backdrop as its background.
  engine::SceneObject& dim = world.CreateObject("InvestorBackdrop", &root);
  dim.AddComponent<engine::RectTransform>().Stretch();
  auto& backdrop = dim.AddComponent<engine::Image>();
  dim.SetActive(false);

  // The buttons below are 320 wide and centred at -190 and 190, so they cover -350 to -30 and 30
  // to 350. That leaves 60 between them and fits inside the 860 of the panel.
  engine::RectTransform& panel = AddRect(world, "InvestorPopUp", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 760.0f});
  panel.sceneObject().AddComponent<engine::Image>().color = Color::FromBytes(36, 60, 96);
  engine::RectTransform& title =
      AddRect(world, "Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f});
  AddText(world, title, "An investor!", 70.0f);
  engine::RectTransform& offer =
      AddRect(world, "Offer", panel.transform(), {0.5f, 0.5f}, {0.0f, 80.0f}, {800.0f, 110.0f});
  AddText(world, offer, "Watch a video to take", 48.0f);
  engine::RectTransform& reward =
      AddRect(world, "Reward", panel.transform(), {0.5f, 0.5f}, {0.0f, -30.0f}, {800.0f, 120.0f});
  // The only text whose label is kept, because the script needs it to show the sum; the others
  // stay as written.
  engine::Label& rewardLabel = AddText(world, reward, "", 80.0f);
  rewardLabel.color = Color::FromBytes(255, 222, 90);

  // The script sits on the panel itself, so the object passed to the coming script is also the one
  // that carries it.
  auto& popUp = panel.sceneObject().AddComponent<game::InvestorPopUpScript>();
  popUp.rewardLabel = &rewardLabel;
  popUp.background = &backdrop;
  // Both handlers capture popUp by reference. That holds because the buttons are children of the
  // panel that owns the script.
  AddButton(world, content::names::kInvestorTakeButton, panel.transform(), {-190.0f, -250.0f}, "Take it",
            Color::FromBytes(60, 170, 90))
      .onClick.AddListener([&popUp] { popUp.SureButtonPressed(); });
  AddButton(world, content::names::kInvestorDeclineButton, panel.transform(), {190.0f, -250.0f}, "No thanks",
            Color::FromBytes(190, 80, 70))
      .onClick.AddListener([&popUp] { popUp.CancelButtonPressed(); });
  // Switched off only after everything is built and wired.
  panel.sceneObject().SetActive(false);
  return popUp;
}

}  // namespace

// The trigger and both scripts sit on the root, and what can be seen sits below InvestorVisuals.
// Hiding the visuals therefore leaves the scripts and the trigger in place.
game::InvestorComingScript& BuildInvestor(engine::World& world) {
  engine::SceneObject& investor = world.CreateObject("Investor");
  investor.transform().SetPosition(kInvestorAt);
  investor.transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the camera
  auto& trigger = investor.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  // Centred at y = 1 with a height of 2, so the trigger reaches from the ground up to 2.
  trigger.center = {0.0f, 1.0f, 0.0f};
  trigger.size = {2.4f, 2.0f, 2.4f};

  engine::SceneObject& visuals = world.CreateObject("InvestorVisuals", &investor.transform());
  // Parts are placed relative to the feet at y = 0. The legs end at 0.9 and the suit starts at
  // 0.85, a small overlap that avoids a gap.
  AddPart(world, "Legs", ShapeKind::Box, {0.0f, 0.45f, 0.0f}, {0.6f, 0.9f, 0.35f}, Color::FromBytes(40, 40, 48),
          &visuals.transform());
  AddPart(world, "Suit", ShapeKind::Box, {0.0f, 1.25f, 0.0f}, {0.8f, 0.8f, 0.45f}, Color::FromBytes(52, 58, 88),
          &visuals.transform());
  // The suit's face is at z = 0.225 and the tie reaches 0.26, so it stands out a little instead of
  // being buried.
  AddPart(world, "Tie", ShapeKind::Box, {0.0f, 1.3f, 0.24f}, {0.12f, 0.55f, 0.04f}, Color::FromBytes(210, 40, 50),
          &visuals.transform());
  AddPart(world, "Head", ShapeKind::Sphere, {0.0f, 1.95f, 0.0f}, {0.55f, 0.55f, 0.55f}, Color::FromBytes(236, 196, 160),
          &visuals.transform());
  AddPart(world, "Hat", ShapeKind::Cylinder, {0.0f, 2.3f, 0.0f}, {0.5f, 0.35f, 0.5f}, Color::FromBytes(30, 30, 34),
          &visuals.transform());
  AddPart(world, "Briefcase", ShapeKind::Box, {0.55f, 0.6f, 0.1f}, {0.2f, 0.45f, 0.6f}, Color::FromBytes(120, 78, 40),
          &visuals.transform());
  // An object of its own, so the shine can be switched without the figure, yet it disappears with
  // the visuals as their child.
  engine::SceneObject& shine = world.CreateObject("ShineBox", &visuals.transform());
  AddPart(world, "Glow", ShapeKind::Cylinder, {0.0f, 0.5f, 0.0f}, {1.3f, 1.0f, 1.3f}, Color(1.0f, 0.9f, 0.35f, 0.3f),
          &shine.transform());

  auto& amount = investor.AddComponent<game::InvestAmountScript>();
  amount.moneyPerScreenSecond = kCoinsPerSecondOfPlay;
  auto& coming = investor.AddComponent<game::InvestorComingScript>();
  coming.coolDown = kCoolDownSeconds;
  coming.investorVisuals = &visuals;
  coming.shineBox = &shine;
  coming.tweenDuration = 0.5f;
  // Takes the panel's object rather than the script or the canvas, so this pointer refers to
  // something inactive at first.
  coming.investorPopUp = &BuildPopUp(world).sceneObject();
  return coming;
}

}  // namespace content
