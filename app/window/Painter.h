#pragma once
// The drawing primitives of the front end over an SDL renderer: filled and
// shaded polygons, discs, text and the small sprite icons, all placed in game
// pixels (origin bottom-left) inside the letterboxed game area. Opaque fills are
// written without blending and screen-aligned rectangles as plain rectangle fills,
// which a software renderer does many times faster than blended triangles.

#include <SDL.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/Letterbox.h"
#include "app/window/TextCache.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace app {

class Painter {
 public:
  // softDisc: the soft shadow's texture (SoftDisc::Make); may be null, and then
  // soft shadows are not drawn.
  Painter(SDL_Renderer* renderer, const Letterbox& area, TextCache& text, SDL_Texture* softDisc);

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
  // The ellipse centre + u cos t + v sin t in black, `alpha` at the centre fading
  // linearly to nothing at the rim, drawn as one stretched texture.
  void FillSoftShadow(engine::Vector2 centre, engine::Vector2 u, engine::Vector2 v, float alpha);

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
  SDL_FPoint ToOutput(engine::Vector2 game) const;
  SDL_Vertex Vertex(engine::Vector2 game, SDL_Color color) const;
  // Blending only where something shows through.
  void UseBlendFor(bool opaque);
  // The triangles of _vertices (with _indices when any), in one call.
  void DrawGeometry(bool opaque);
  // Fills output pixels [x0, x1) x [y0, y1) as the triangle rasteriser would cover
  // that rectangle: pixels whose centres lie inside once the corners are truncated.
  void FillOutputRect(float x0, float y0, float x1, float y1, SDL_Color color);
  // When the output points are the corners of a screen-aligned rectangle, fills it and says so.
  bool FillIfAlignedRect(std::span<const SDL_FPoint> corners, SDL_Color color);
  void DrawCoin(const engine::Rect& box, engine::Color tint);
  void DrawPlaySign(const engine::Rect& box, engine::Color tint);
  void DrawHand(const engine::Rect& box, engine::Color tint);

  SDL_Renderer* _renderer;
  Letterbox _area;
  TextCache& _text;
  SDL_Texture* _softDisc;
  std::vector<SDL_Vertex> _vertices;  // reused between calls
  std::vector<int> _indices;
  std::vector<SDL_FPoint> _line;
};

SDL_Color ToSdlColor(engine::Color color);
// The colour's RGB times factor (kept in range), alpha unchanged.
engine::Color Shade(engine::Color color, float factor);
// The colour moved towards white by amount (0..1), alpha unchanged.
engine::Color Lighten(engine::Color color, float amount);

}  // namespace app
