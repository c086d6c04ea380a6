#pragma once
// The drawing primitives of the front end over an SDL renderer: filled and
// shaded polygons, discs, text and the small sprite icons, all placed in game
// pixels (origin bottom-left) inside the letterboxed game area.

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
  Painter(SDL_Renderer* renderer, const Letterbox& area, TextCache& text);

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
  // One line (or more, split at '\n') of text and inline sprites, aligned inside box.
  void DrawRichText(const std::vector<engine::RichTextRun>& runs, int pixelSize, const engine::Rect& box,
                    engine::TextAlignment alignment, engine::Color color);
  // A named sprite drawn as a small icon in box: the coin for money, a play sign for
  // a rewarded offer, a plain tinted tile for any other.
  void DrawIcon(std::string_view sprite, const engine::Rect& box, engine::Color tint);

  // Sprite names the icons know.
  static constexpr std::string_view kCoinSprite = "MonnehBlack";
  static constexpr std::string_view kRewardedSprite = "Rewarded";

 private:
  SDL_FPoint ToOutput(engine::Vector2 game) const;
  SDL_Vertex Vertex(engine::Vector2 game, SDL_Color color) const;
  void DrawCoin(const engine::Rect& box, engine::Color tint);
  void DrawPlaySign(const engine::Rect& box, engine::Color tint);

  SDL_Renderer* _renderer;
  Letterbox _area;
  TextCache& _text;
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
