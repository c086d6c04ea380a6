/*
 * Builds three independent effects, each as a set of objects plus a controller component that is
 * given pointers to them. The curtains are full-screen panels on a canvas of their own, sliding
 * between a covering position and one above the screen. The welcome board and the confetti are
 * children of the camera, so their positions are in the camera's space, with z as the distance
 * ahead of it. Nothing is played here; the controllers get the parts and the timings.
 */
#include "content/scenes/ScreenEffects.h"

#include "content/ObjectNames.h"
#include "content/parts/UiParts.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/ui/BoardFlip.h"
#include "game/ui/ConfettiHandler.h"
#include "game/ui/CurtainAnimation.h"
#include "game/ui/LevelSwitchCurtain.h"
#include "game/widgets/WelcomeCanvas.h"

namespace content {

namespace {

// How far up a curtain is moved to be out of sight, in canvas units. It clears the screen only
// while the canvas is no taller than this.
constexpr float kScreenHeight = 1920.0f;
const engine::Color kCurtain = engine::Color::FromBytes(236, 112, 64);

// Makes one curtain that slides between two anchored positions. The opening flag sets two things
// at once: an opening curtain lets presses through and hides itself at the end, while a closing
// one blocks presses and stays in place, so the old level remains covered.
engine::SceneObject& BuildCurtain(engine::World& world, const char* name, engine::Transform& parent,
                                  engine::Vector2 from, engine::Vector2 to, bool opening) {
  engine::RectTransform& rect = AddStretchedRect(world, name, parent);
  // A closing curtain takes the presses meant for what it covers.
  AddImage(rect, kCurtain, !opening);
  AddLabel(AddRect(world, "Sign", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 200.0f}),
           engine::TextAlignment::Center, 110.0f, "JUICE STAND");
  auto& slide = rect.sceneObject().AddComponent<game::CurtainAnimation>();
  slide.from = from;
  slide.to = to;
  slide.duration = 0.8f;
  slide.hideWhenDone = opening;
  // Inactive from the start, so that neither curtain covers the screen until it is wanted.
  rect.sceneObject().SetActive(false);
  return rect.sceneObject();
}

}  // namespace

void BuildLevelCurtains(engine::World& world) {
  engine::SceneObject& canvasObject = world.CreateObject("Curtains");
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 100;  // over every other screen
  auto& curtains = canvasObject.AddComponent<game::LevelSwitchCurtain>();
  // The panel is stretched over its parent, so a zero offset covers it fully. The start curtain
  // goes from y 0 to 1920, and the end curtain takes the same way back from 1920 to 0.
  const engine::Vector2 covering{0.0f, 0.0f};
  const engine::Vector2 above{0.0f, kScreenHeight};
  // The new level's curtain rises off the screen; the old level's comes down over it.
  curtains.levelStartCurtain =
      &BuildCurtain(world, content::names::kLevelStartCurtain, canvasObject.transform(), covering, above, true);
  curtains.levelEndCurtain =
      &BuildCurtain(world, content::names::kLevelEndCurtain, canvasObject.transform(), above, covering, false);
}

void BuildWelcomeBoard(engine::World& world, engine::Transform& camera) {
  engine::SceneObject& board = world.CreateObject("WelcomeBoard", &camera);
  // In the middle of the view, below the tutorial's instruction at the top.
  board.transform().SetLocalPosition({0.0f, 1.0f, 30.0f});
  auto& welcome = board.AddComponent<game::WelcomeCanvas>();
  // The flip turns the whole board, so plank, nail and sign are all its children.
  board.AddComponent<game::BoardFlip>().duration = 1.0f;
  welcome.animationDuration = 2.0f;
  welcome.disappearDuration = 0.5f;

  engine::SceneObject& plank = world.CreateObject("Plank", &board.transform());
  auto& plankShape = plank.AddComponent<engine::Shape>(engine::ShapeKind::Box, engine::Vector3{11.0f, 5.0f, 0.4f},
                                                       engine::Color::FromBytes(176, 120, 70));
  engine::SceneObject& nail = world.CreateObject("Nail", &board.transform());
  // The plank is 0.4 thick, so its near face is at z -0.2; the nail and the sign sit at -0.3, on
  // the camera's side of it. Moving them to -0.2 or behind would sink the sign into the wood.
  nail.transform().SetLocalPosition({0.0f, 2.1f, -0.3f});
  auto& nailShape = nail.AddComponent<engine::Shape>(engine::ShapeKind::Sphere, engine::Vector3{0.6f, 0.6f, 0.6f},
                                                     engine::Color::FromBytes(90, 90, 100));

  // The sign's words, on a canvas laid over the plank's face.
  engine::SceneObject& signObject = world.CreateObject("WelcomeSign", &board.transform());
  signObject.transform().SetLocalPosition({0.0f, 0.0f, -0.3f});
  // Scales canvas units down to world units: 1050 by 450 becomes 10.5 by 4.5, which leaves a
  // margin of 0.25 all round on the 11 by 5 plank.
  signObject.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  auto& signRect = signObject.AddComponent<engine::RectTransform>();
  signRect.sizeDelta = {1050.0f, 450.0f};
  auto& sign = signObject.AddComponent<engine::Canvas>();
  // World space makes the canvas follow the board's transform, instead of being laid flat over the
  // screen.
  sign.renderMode = engine::RenderMode::WorldSpace;
  sign.sortingOrder = 5;
  auto& group = signObject.AddComponent<engine::CanvasGroup>();
  AddLabel(AddRect(world, "Welcome", signObject.transform(), {0.5f, 0.5f}, {0.0f, 60.0f}, {1000.0f, 190.0f}),
           engine::TextAlignment::Center, 140.0f, "WELCOME!");
  AddLabel(AddRect(world, "Subtitle", signObject.transform(), {0.5f, 0.5f}, {0.0f, -120.0f}, {1000.0f, 100.0f}),
           engine::TextAlignment::Center, 64.0f, "Fresh juice, happy island");

  // The plank and the nail are shapes outside the canvas, so the group reaches only the words; the
  // controller needs all three to treat the board as a whole.
  welcome.flippingBoardRenderer = &plankShape;
  welcome.nailRenderer = &nailShape;
  welcome.canvasGroup = &group;
}

game::ConfettiHandler& BuildConfetti(engine::World& world, engine::Transform& camera) {
  engine::SceneObject& holder = world.CreateObject("Confetti", &camera);
  auto& handler = holder.AddComponent<game::ConfettiHandler>();
  // Makes one emitter at the given side. Both share every setting except x and colour, so a change
  // here keeps the two sides alike.
  const auto burst = [&](const char* name, float x, engine::Color color) {
    engine::SceneObject& o = world.CreateObject(name, &holder.transform());
    // Starts low in the view and at depth 25, nearer than the welcome board at 30.
    o.transform().SetLocalPosition({x, -9.0f, 25.0f});
    auto& effect = o.AddComponent<engine::ParticleEffect>();
    effect.duration = 0.4f;
    // At 120 a second for 0.4 seconds this adds 48 pieces to the burst of 60, about 108 a side.
    effect.emissionRate = 120.0f;
    effect.burstCount = 60;
    effect.startLifetime = 2.2f;
    effect.startSpeed = 11.0f;
    effect.startSize = 0.7f;
    effect.startColor = color;
    // A piece shot straight up at 11 climbs for about 1.2 seconds to some 6.7 above its start,
    // then falls back until its 2.2 seconds are over.
    effect.gravity = {0.0f, -9.0f, 0.0f};
    return &effect;
  };
  handler.leftConfetti = burst("LeftConfetti", -5.0f, engine::Color::FromBytes(255, 96, 160));
  handler.rightConfetti = burst("RightConfetti", 5.0f, engine::Color::FromBytes(255, 214, 70));
  return handler;
}

}  // namespace content
