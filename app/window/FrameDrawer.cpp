/*
 * Paints a frame from back to front: the 3D scene goes down first, then one Painter over the
 * shared canvas adds the interface and cards, with the cursor last. The private draw methods work
 * only between the canvas's Begin and Flush, both of which Draw calls. Those that show a game
 * system look it up in the world and draw nothing when it is absent. Positions are game pixels
 * with y up from the bottom of the letterboxed area, and most sizes are fractions of that area so
 * the picture scales with the output.
 */
#include "app/window/FrameDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/gl/SceneFrame.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/services/Services.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"
#include "engine/view/CursorImage.h"

namespace app {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// The cursor image shown while the button is held.
constexpr std::string_view kHoldCursor = "HandHold";

// With no default label a compiler can warn when a format is added; the return after the switch
// serves a value outside the cases.
const char* FormatName(engine::AdFormat format) {
  switch (format) {
    case engine::AdFormat::Interstitial:
      return "Interstitial";
    case engine::AdFormat::RewardedVideo:
      return "Rewarded video";
    case engine::AdFormat::Banner:
      return "Banner";
  }
  return "Ad";
}

// Wraps plain text as a single run, the form DrawRichText takes. The string is not parsed here, so
// markup in it stays as text in the run.
std::vector<engine::RichTextRun> TextRun(std::string text) {
  return {{engine::RichTextRunKind::Text, std::move(text)}};
}

}  // namespace

// The scene is not tried once the canvas has failed, so `error` keeps the first cause. On failure
// the text cache goes with the drawer, since the drawer already owns it.
std::unique_ptr<FrameDrawer> FrameDrawer::Create(std::unique_ptr<TextCache> text, std::string& error) {
  auto drawer = std::make_unique<FrameDrawer>(std::move(text));
  if (!drawer->_canvas.Init(error) || !drawer->_scene.Init(error)) return nullptr;
  return drawer;
}

void FrameDrawer::Draw(const engine::World& world, const Letterbox& area, int outputWidth, int outputHeight,
                       PauseOverlay pause) {
  const SceneFrame frame = DrawSceneFrame(world, _scene, area, outputWidth, outputHeight);
  // With no area there is nothing to lay the interface out in, but the text cache must still be
  // told that the frame has ended.
  if (!frame.hasArea) {
    _text->EndFrame();
    return;
  }
  const engine::Camera* camera = frame.camera;
  _canvas.Begin(outputWidth, outputHeight);
  Painter painter(_canvas, area, *_text);
  // The overlay needs a camera to place things of the world on the screen; the interface does not,
  // so it is drawn even without one.
  if (camera) _overlay.Draw(world, *camera, painter);
  _interfaceDrawer.Draw(world, painter);
  DrawBanner(world, painter);
  DrawJoystick(world, painter);
  DrawAdCard(world, painter);
  if (pause == PauseOverlay::Shown) DrawPaused(painter);
  DrawCursor(world, painter);
  _canvas.Flush();
  // A scissor left on would clip whatever is drawn next, clears of the framebuffer included.
  glDisable(GL_SCISSOR_TEST);
  _text->EndFrame();
}

// Every radius follows the handle's range. With a range of 100 the base is 108, its centre dot 16
// and the handle 42.
void FrameDrawer::DrawJoystick(const engine::World& world, Painter& painter) {
  const auto* joystick = world.findSystem<engine::FloatingJoystick>();
  if (!joystick || !joystick->baseVisible()) return;
  const float range = joystick->handleRange();
  const Vector2 base = joystick->basePosition();
  painter.FillSoftDisc(base, range * 1.08f, Color(0.0f, 0.0f, 0.0f, 0.22f), Color(0.0f, 0.0f, 0.0f, 0.08f));
  painter.FillDisc(base, range * 0.16f, Color(1.0f, 1.0f, 1.0f, 0.25f));
  painter.FillSoftDisc(joystick->handlePosition(), range * 0.42f, Color(1.0f, 1.0f, 1.0f, 0.85f),
                       Color(0.85f, 0.88f, 0.92f, 0.75f));
}

void FrameDrawer::DrawCursor(const engine::World& world, Painter& painter) {
  // An empty image name leaves the system's own cursor to the window.
  const auto* cursor = world.findSystem<engine::CursorImage>();
  const auto* pointer = world.findSystem<engine::PointerInput>();
  if (!cursor || !pointer || !cursor->visible || cursor->imageName().empty() || !pointer->pointerPresent()) return;
  // The image's hotspot (from its top-left corner, y down) sits on the pointer; the
  // image reaches right and down from its top-left corner.
  const float size = std::max(14.0f, static_cast<float>(painter.area().height) * 0.035f);
  // The hotspot counts y down while the game counts it up, hence the opposite signs. A pointer at
  // (200, 300) with hotspot (8, 4) puts the corner at (192, 304), so the hotspot lands on the
  // pointer.
  const Vector2 corner = pointer->mousePosition() + Vector2{-cursor->hotspot().x, cursor->hotspot().y};
  const bool holding = cursor->imageName() == kHoldCursor;
  // Holding the button shrinks the arrow as a press effect: an area 1000 high gives 35, or 29.75
  // while held. Below a height of 400 the unheld size stays at 14.
  const float s = holding ? size * 0.85f : size;
  const Vector2 arrow[] = {corner,
                           {corner.x, corner.y - s},
                           {corner.x + s * 0.28f, corner.y - s * 0.74f},
                           {corner.x + s * 0.46f, corner.y - s * 1.08f},
                           {corner.x + s * 0.6f, corner.y - s * 1.0f},
                           {corner.x + s * 0.42f, corner.y - s * 0.68f},
                           {corner.x + s * 0.74f, corner.y - s * 0.68f}};
  painter.FillPolygon(arrow, holding ? Color(1.0f, 0.8f, 0.35f, 0.95f) : Color(1.0f, 0.97f, 0.9f, 0.95f));
  painter.OutlinePolygon(arrow, Color(0.1f, 0.1f, 0.1f, 0.85f));
}

void FrameDrawer::DrawBanner(const engine::World& world, Painter& painter) {
  auto* services = world.findSystem<engine::Services>();
  if (!services) return;
  const engine::BannerView banner = services->ads().banner();
  if (!banner.visible) return;
  const float w = static_cast<float>(painter.area().width);
  const float h = static_cast<float>(painter.area().height);
  // Rounded to whole pixels so the banner's edge is sharp: at a height of 1280 a large one is 90
  // (from 89.6) and another size 58 (from 57.6).
  const float bannerHeight = std::round(h * (banner.size == engine::BannerSize::Large ? 0.07f : 0.045f));
  // With y up, a top banner starts its own height below the top edge and a bottom one starts at 0.
  const Rect box{0.0f, banner.position == engine::BannerPosition::Top ? h - bannerHeight : 0.0f, w, bannerHeight};
  painter.FillRect(box, Color(0.96f, 0.96f, 0.93f, 1.0f));
  painter.DrawRichText(TextRun("Ad banner"), static_cast<int>(bannerHeight * 0.45f), box, engine::TextAlignment::Center,
                       Color(0.3f, 0.3f, 0.3f, 1.0f));
}

// The backdrop is opaque and covers the game, so this must come after everything but the pause
// overlay and cursor.
void FrameDrawer::DrawAdCard(const engine::World& world, Painter& painter) {
  auto* services = world.findSystem<engine::Services>();
  if (!services) return;
  const std::optional<engine::AdOnScreen> ad = services->ads().adOnScreen();
  if (!ad) return;
  const float w = static_cast<float>(painter.area().width);
  const float h = static_cast<float>(painter.area().height);
  const auto px = [h](float fraction) { return static_cast<int>(std::lround(h * fraction)); };
  painter.FillRect({0.0f, 0.0f, w, h}, Color(0.09f, 0.10f, 0.16f, 1.0f));
  const Rect card{w * 0.08f, h * 0.3f, w * 0.84f, h * 0.4f};
  painter.FillRoundedRect(card, w * 0.04f, Color(0.95f, 0.76f, 0.25f, 1.0f));

  // `fromTop` is a share of the card's height measured down from its top edge. In an area 1000
  // high the card spans 300 to 700, so 0.3 puts a line at 700 - 120 = 580.
  const auto line = [&](const std::string& text, float fromTop, float size, Color color) {
    painter.DrawRichText(TextRun(text), px(size), {card.x, card.yMax() - fromTop * card.height, card.width, 0.0f},
                         engine::TextAlignment::Center, color);
  };
  const Color ink(0.16f, 0.12f, 0.08f, 1.0f);
  line("Advertisement", 0.12f, 0.022f, ink.WithAlpha(0.7f));
  line(FormatName(ad->format), 0.3f, 0.04f, ink);
  line(ad->placement.empty() ? std::string("no placement") : "Placement: " + ad->placement, 0.48f, 0.022f, ink);
  // Rounded up, so 0.2 seconds left still reads 1 and "Closing" appears only once no time is left.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, ad->secondsLeft)));
  line(left > 0 ? "Closes in " + std::to_string(left) + " s" : std::string("Closing"), 0.66f, 0.03f, ink);

  // How much of the ad has played.
  const float played =
      ad->lengthSeconds > 0.0f ? std::clamp(1.0f - ad->secondsLeft / ad->lengthSeconds, 0.0f, 1.0f) : 1.0f;
  const Rect track{card.x + card.width * 0.1f, card.y + card.height * 0.1f, card.width * 0.8f, h * 0.012f};
  painter.FillRoundedRect(track, track.height * 0.5f, ink.WithAlpha(0.25f));
  // An ad of 30 seconds with 7.5 left has played 0.75 of its length, which fills three quarters of
  // the track. An ad without a length counts as fully played, which avoids dividing by zero.
  painter.FillRoundedRect({track.x, track.y, track.width * played, track.height}, track.height * 0.5f, ink);
  painter.DrawRichText(TextRun("Simulated ad network"), px(0.016f), {0.0f, h * 0.2f, w, 0.0f},
                       engine::TextAlignment::Center, Color(1.0f, 1.0f, 1.0f, 0.5f));
}

// The dimming is translucent, so the halted game stays visible behind the text.
void FrameDrawer::DrawPaused(Painter& painter) {
  const float w = static_cast<float>(painter.area().width);
  const float h = static_cast<float>(painter.area().height);
  painter.FillRect({0.0f, 0.0f, w, h}, Color(0.0f, 0.0f, 0.0f, 0.55f));
  painter.DrawRichText(TextRun("Paused"), static_cast<int>(h * 0.06f), {0.0f, h * 0.55f, w, 0.0f},
                       engine::TextAlignment::Center, Color::white());
  painter.DrawRichText(TextRun("Esc to resume"), static_cast<int>(h * 0.025f), {0.0f, h * 0.47f, w, 0.0f},
                       engine::TextAlignment::Center, Color(1.0f, 1.0f, 1.0f, 0.8f));
}

}  // namespace app
