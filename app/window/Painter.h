#pragma once
// The drawing primitives of the interface: filled and shaded polygons, discs, text
// and the small sprite icons, all placed in game pixels (origin bottom-left) inside
// the letterboxed game area, gathered as triangles into the GL canvas.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/Letterbox.h"
#include "app/window/TextCache.h"
#include "app/window/gl/Canvas2D.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace app {

class Painter {
 public:
  Painter(Canvas2D& canvas, const Letterbox& area, TextCache& text);

  const Letterbox& area() const { return _area; }
  TextCache& text() { return _text; }

  // A convex polygon, its points in order (either winding).
  void FillPolygon(std::span<const engine::Vector2> points, engine::Color color);
  void OutlinePolygon(std::span<const engine::Vector2> points, engine::Color color);
  // Every three points are one triangle.
  void FillTriangles(std::span<const engine::Vector2> points, engine::Color color);
  // A fan from centre to the closed rim, shaded from one colour at the centre to another at the rim.
  void FillFan(engine::Vector2 centre, std::span<const engine::Vector2> rim, engine::Color centreColor,
               engine::Color rimColor);
  void FillRect(const engine::Rect& rect, engine::Color color);
  void FillDisc(engine::Vector2 centre, float radius, engine::Color color);
  void FillSoftDisc(engine::Vector2 centre, float radius, engine::Color centreColor, engine::Color rimColor);
  void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color);

  // Plain text with its top-left corner at a game point.
  void DrawText(const std::string& text, int pixelSize, engine::Vector2 topLeft, engine::Color color);
  // The width of the widest line and the height of all lines of text and inline
  // sprites, as DrawRichText lays them out.
  static engine::Vector2 RichTextSize(const std::vector<engine::RichTextRun>& runs, int pixelSize, TextCache& text);
  // One line (or more, split at '\n') of text and inline sprites, aligned inside box.
  void DrawRichText(const std::vector<engine::RichTextRun>& runs, int pixelSize, const engine::Rect& box,
                    engine::TextAlignment alignment, engine::Color color);
  // A named sprite drawn as a small icon in box: the coin for money, a play sign for
  // a rewarded offer, a hand for the swipe hint, a plain tinted tile for any other.
  void DrawIcon(std::string_view sprite, const engine::Rect& box, engine::Color tint);
  // A bold arrow in box, pointing along `direction` (a unit vector in game pixels,
  // y up), with a dark rim so it reads over any background.
  void DrawArrow(const engine::Rect& box, engine::Vector2 direction, engine::Color tint);
  // The point of the arrow DrawArrow draws (its dark rim reaches a little beyond).
  static engine::Vector2 ArrowTip(const engine::Rect& box, engine::Vector2 direction);

  // Sprite names the icons know.
  static constexpr std::string_view kCoinSprite = "MonnehBlack";
  static constexpr std::string_view kRewardedSprite = "Rewarded";
  // A hand with its index finger up, the fingertip at the top middle of its box.
  static constexpr std::string_view kHandSprite = "Hand";
  // Drawn with DrawArrow, turned as its element is.
  static constexpr std::string_view kArrowSprite = "TutorialArrow";

 private:
  Canvas2D::Vertex Vertex(engine::Vector2 game, engine::Color color, float u = 0.0f, float v = 0.0f) const;
  void DrawCoin(const engine::Rect& box, engine::Color tint);
  void DrawPlaySign(const engine::Rect& box, engine::Color tint);
  void DrawHand(const engine::Rect& box, engine::Color tint);

  Canvas2D& _canvas;
  Letterbox _area;
  TextCache& _text;
  std::vector<Canvas2D::Vertex> _vertices;  // reused between calls
};

// The colour's RGB times factor (kept in range), alpha unchanged.
engine::Color Shade(engine::Color color, float factor);
// The colour moved towards white by amount (0..1), alpha unchanged.
engine::Color Lighten(engine::Color color, float amount);

}  // namespace app
