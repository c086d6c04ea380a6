/*
 * Builds shapes, text and icons out of coloured triangles for a Canvas2D. Callers give game points
 * with y up; Vertex turns them into output pixels through the Letterbox, while DrawText converts
 * its start once and then works in output pixels with y down. Polygons, fans and glyphs are
 * gathered in the shared _vertices buffer, which each primitive clears, fills and hands over
 * before it returns. Icons and rich text are composed of those primitives, so later calls paint
 * over earlier ones.
 */
#include "app/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Clamped first, since a value outside 0..1 would wrap in a byte; 0.5 becomes 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Larger circles get more corners to look round: radius 50 gives 40, radius 10 is raised to 12,
// and from radius 90 on it stays at 72.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 72); }

// Counter-clockwise from the right, without repeating the first point; FillPolygon and FillFan
// close the ring themselves.
std::vector<engine::Vector2> CirclePoints(engine::Vector2 centre, float radius) {
  const int n = SegmentsFor(radius);
  std::vector<engine::Vector2> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

}  // namespace

// Alpha is kept, so a shaded outline fades together with its shape.
engine::Color Shade(engine::Color c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// Moves each channel the given part of its way to white: 0.2 lightened by 0.6 becomes 0.68.
engine::Color Lighten(engine::Color c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

Painter::Painter(Canvas2D& canvas, const Letterbox& area, TextCache& text)
    : _canvas(canvas), _area(area), _text(text) {}

Canvas2D::Vertex Painter::Vertex(engine::Vector2 game, engine::Color color, float u, float v) const {
  return {_area.OutputX(game.x),
          _area.OutputY(game.y),
          Channel(color.r),
          Channel(color.g),
          Channel(color.b),
          Channel(color.a),
          u,
          v};
}

void Painter::FillPolygon(std::span<const engine::Vector2> points, engine::Color color) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  _vertices.clear();
  // A fan from the first point, so n points give n - 2 triangles. It is right for convex outlines;
  // a dent could be painted over.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    _vertices.insert(_vertices.end(),
                     {Vertex(points[0], color), Vertex(points[i], color), Vertex(points[i + 1], color)});
  _canvas.Triangles(_vertices);
}

void Painter::OutlinePolygon(std::span<const engine::Vector2> points, engine::Color color) {
  if (points.size() < 2 || color.a <= 0.0f) return;
  // Each edge a strip one output pixel wide, centred on the edge.
  _vertices.clear();
  // The modulo joins the last point to the first, so the outline is closed.
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vector2 a = points[i];
    const engine::Vector2 b = points[(i + 1) % points.size()];
    const engine::Vector2 d = b - a;
    const float length = d.magnitude();
    // Points that coincide have no direction, and dividing by their distance would spoil the
    // strip.
    if (length < 1e-4f) continue;
    // The edge turned a quarter and scaled to half a pixel, added on one side and taken off on the
    // other.
    const engine::Vector2 side = engine::Vector2{-d.y, d.x} * (0.5f / length);
    const Canvas2D::Vertex q[] = {Vertex(a - side, color), Vertex(b - side, color), Vertex(b + side, color),
                                  Vertex(a + side, color)};
    _vertices.insert(_vertices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  _canvas.Triangles(_vertices);
}

void Painter::FillTriangles(std::span<const engine::Vector2> points, engine::Color color) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  _vertices.clear();
  // Every three points are a triangle of their own; one or two left over at the end are ignored.
  for (size_t i = 0; i + 2 < points.size(); i += 3)
    for (size_t k = 0; k < 3; ++k) _vertices.push_back(Vertex(points[i + k], color));
  _canvas.Triangles(_vertices);
}

void Painter::FillFan(engine::Vector2 centre, std::span<const engine::Vector2> rim, engine::Color centreColor,
                      engine::Color rimColor) {
  // Skipped only when both colours are invisible, as a fan may fade from a visible centre to a
  // clear rim or the other way round.
  if (rim.size() < 2 || (centreColor.a <= 0.0f && rimColor.a <= 0.0f)) return;
  _vertices.clear();
  const Canvas2D::Vertex middle = Vertex(centre, centreColor);
  for (size_t i = 0; i < rim.size(); ++i)
    _vertices.insert(_vertices.end(), {middle, Vertex(rim[i], rimColor), Vertex(rim[(i + 1) % rim.size()], rimColor)});
  _canvas.Triangles(_vertices);
}

void Painter::FillRect(const engine::Rect& r, engine::Color color) {
  if (color.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const engine::Vector2 quad[] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  FillPolygon(quad, color);
}

void Painter::FillDisc(engine::Vector2 centre, float radius, engine::Color color) {
  if (radius <= 0.0f) return;
  FillPolygon(CirclePoints(centre, radius), color);
}

// The colour runs smoothly from the centre to the rim because the two sets of vertices carry
// different colours.
void Painter::FillSoftDisc(engine::Vector2 centre, float radius, engine::Color centreColor, engine::Color rimColor) {
  if (radius <= 0.0f) return;
  FillFan(centre, CirclePoints(centre, radius), centreColor, rimColor);
}

void Painter::FillRoundedRect(const engine::Rect& r, float radius, engine::Color color) {
  // At most half the shorter side, where the arcs meet: a square becomes a disc and a longer box a
  // pill.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  if (radius < 1.0f) {
    FillRect(r, color);
    return;
  }
  // Corners counter-clockwise from the bottom-right, each a quarter arc.
  const engine::Vector2 centres[] = {{r.xMax() - radius, r.y + radius},
                                     {r.xMax() - radius, r.yMax() - radius},
                                     {r.x + radius, r.yMax() - radius},
                                     {r.x + radius, r.y + radius}};
  // Both ends of an arc are included, so each corner gives 7 points and the whole outline 28. The
  // straight sides come from joining the end of one arc to the start of the next.
  constexpr int kArc = 6;
  std::vector<engine::Vector2> points;
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 starts at -90 degrees (down) and each next one a quarter turn further, matching the
    // order of the centres.
    const float start = kTau * (static_cast<float>(corner) - 1.0f) / 4.0f;
    for (int i = 0; i <= kArc; ++i) {
      const float a = start + (kTau / 4.0f) * static_cast<float>(i) / kArc;
      points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  FillPolygon(points, color);
}

void Painter::DrawText(const std::string& text, int pixelSize, engine::Vector2 topLeft, engine::Color color) {
  if (text.empty() || color.a <= 0.0f) return;
  pixelSize = TextCache::ClampPixelSize(pixelSize);
  // Glyphs sit on whole output pixels, as the font rendered them.
  float x = std::round(_area.OutputX(topLeft.x));
  // The top of the line. From here on y grows downwards, which is why the glyph corners are built
  // directly and not through Vertex.
  const float y = std::round(_area.OutputY(topLeft.y));
  _vertices.clear();
  uint32_t previous = 0;
  for (const uint32_t cp : TextCache::CodePoints(text)) {
    // Zero means there is no character before this one, so the first gets no kerning.
    if (previous) x += static_cast<float>(_text.Kerning(previous, cp, pixelSize));
    previous = cp;
    const TextCache::Glyph* g = _text.GetGlyph(cp, pixelSize);
    // A character without a glyph draws nothing and adds no advance, but it still counts as the
    // previous one for kerning.
    if (!g) continue;
    // A glyph without a picture, such as a space, only moves the pen.
    if (g->width > 0) {
      const auto corner = [&](float dx, float dy, float u, float v) {
        return Canvas2D::Vertex{x + dx, y + dy, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a),
                                u,      v};
      };
      const float w = static_cast<float>(g->width), h = static_cast<float>(g->height);
      const Canvas2D::Vertex q[] = {corner(0, 0, g->u0, g->v0), corner(w, 0, g->u1, g->v0), corner(w, h, g->u1, g->v1),
                                    corner(0, h, g->u0, g->v1)};
      _vertices.insert(_vertices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    x += static_cast<float>(g->advance);
  }
  // The whole string goes out in one call, with the atlas its texture coordinates refer to.
  _canvas.Triangles(_vertices, _text.atlas());
}

namespace {

// Lines of runs, split where the text breaks.
std::vector<std::vector<engine::RichTextRun>> SplitLines(const std::vector<engine::RichTextRun>& runs) {
  // Starts with one line, so even empty runs take up the height of one.
  std::vector<std::vector<engine::RichTextRun>> lines(1);
  for (const auto& run : runs) {
    // A sprite run's value is its name, so it is not searched for line breaks.
    if (run.kind == engine::RichTextRunKind::Sprite) {
      lines.back().push_back(run);
      continue;
    }
    size_t start = 0;
    while (true) {
      const size_t nl = run.value.find('\n', start);
      const std::string piece = run.value.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      // Empty pieces are dropped but their line stays: "a\n\nb" gives three lines with the middle
      // one empty, and a closing break leaves an empty last line.
      if (!piece.empty()) lines.back().push_back({engine::RichTextRunKind::Text, piece});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

// An inline sprite's icon and the gap it keeps, in parts of the line's height.
float IconSize(float lineHeight) { return std::round(lineHeight * 0.8f); }
float IconGap(float lineHeight) { return std::round(lineHeight * 0.12f); }

// Has to add up exactly what DrawRichText advances by, icon plus gap or the measured text, or
// centred and right-aligned lines would shift.
float LineWidth(const std::vector<engine::RichTextRun>& line, int pixelSize, float lineHeight, TextCache& text) {
  float width = 0.0f;
  for (const auto& run : line)
    width += run.kind == engine::RichTextRunKind::Sprite ? IconSize(lineHeight) + IconGap(lineHeight)
                                                         : static_cast<float>(text.Measure(run.value, pixelSize).first);
  return width;
}

}  // namespace

// Uses the same clamp, line split and widths as DrawRichText, so the size matches what is drawn:
// the widest line by the number of lines.
engine::Vector2 Painter::RichTextSize(const std::vector<engine::RichTextRun>& runs, int pixelSize, TextCache& text) {
  pixelSize = TextCache::ClampPixelSize(pixelSize);
  const float lineHeight = static_cast<float>(text.LineHeight(pixelSize));
  const auto lines = SplitLines(runs);
  float width = 0.0f;
  for (const auto& line : lines) width = std::max(width, LineWidth(line, pixelSize, lineHeight, text));
  return {width, lineHeight * static_cast<float>(lines.size())};
}

void Painter::DrawRichText(const std::vector<engine::RichTextRun>& runs, int pixelSize, const engine::Rect& box,
                           engine::TextAlignment alignment, engine::Color color) {
  // DrawText clamps as well; without doing it here, lines would be measured at another size than
  // they are drawn.
  pixelSize = TextCache::ClampPixelSize(pixelSize);
  const auto lines = SplitLines(runs);
  const float lineHeight = static_cast<float>(_text.LineHeight(pixelSize));
  const float icon = IconSize(lineHeight);
  const float gap = IconGap(lineHeight);
  const float total = lineHeight * static_cast<float>(lines.size());

  using A = engine::TextAlignment;
  // The middle is the default. In a box from 0 to 200, two lines of 50 start at 150 when centred,
  // at 200 when aligned to the top and at 100 to the bottom. Text larger than the box runs past
  // it, as nothing is wrapped or cut.
  float top = box.center().y + total * 0.5f;
  if (alignment == A::TopLeft || alignment == A::Top || alignment == A::TopRight) top = box.yMax();
  if (alignment == A::BottomLeft || alignment == A::Bottom || alignment == A::BottomRight) top = box.y + total;

  for (const auto& line : lines) {
    const float width = LineWidth(line, pixelSize, lineHeight, _text);
    float x = box.center().x - width * 0.5f;
    if (alignment == A::TopLeft || alignment == A::Left || alignment == A::BottomLeft) x = box.x;
    if (alignment == A::TopRight || alignment == A::Right || alignment == A::BottomRight) x = box.xMax() - width;
    for (const auto& run : line) {
      if (run.kind == engine::RichTextRunKind::Sprite) {
        engine::Color tint = color;
        // These two signs keep their own colours whatever the label's, and take only its alpha.
        // Other sprites are drawn in the label's colour.
        if (run.value == kCoinSprite) tint = engine::Color::FromBytes(255, 204, 51).WithAlpha(color.a);
        if (run.value == kRewardedSprite) tint = engine::Color::FromBytes(76, 175, 80).WithAlpha(color.a);
        // A rect's y is its bottom edge, so the icon is placed up from the bottom of the line;
        // half the gap goes on either side of it.
        DrawIcon(run.value, {x + gap * 0.5f, top - lineHeight + (lineHeight - icon) * 0.5f, icon, icon}, tint);
        x += icon + gap;
      } else {
        DrawText(run.value, pixelSize, {x, top}, color);
        x += static_cast<float>(_text.Measure(run.value, pixelSize).first);
      }
    }
    // Game y points up, so the next line lies lower.
    top -= lineHeight;
  }
}

void Painter::DrawIcon(std::string_view sprite, const engine::Rect& box, engine::Color tint) {
  if (sprite == kCoinSprite) {
    DrawCoin(box, tint);
  } else if (sprite == kRewardedSprite) {
    DrawPlaySign(box, tint);
  } else if (sprite == kHandSprite) {
    DrawHand(box, tint);
  } else {
    // Any other name gets a plain rounded plate. That includes the arrow sprite, which needs a
    // direction and so is drawn through DrawArrow.
    FillRoundedRect(box, std::min(box.width, box.height) * 0.15f, tint);
  }
}

namespace {
// As long as the box reaches along the arrow.
float ArrowLength(const engine::Rect& box, engine::Vector2 d) {
  // The box's extent projected on a unit direction: a 60x100 box gives 100 straight up and about
  // 113 at 45 degrees.
  return std::fabs(d.x) * box.width + std::fabs(d.y) * box.height;
}
}  // namespace

engine::Vector2 Painter::ArrowTip(const engine::Rect& box, engine::Vector2 direction) {
  const engine::Vector2 d = direction.normalized();
  // The same point as the tip of the inner shape in DrawArrow; the two must change together. The
  // dark outline reaches a little further.
  return box.center() + d * (0.5f * ArrowLength(box, d));
}

void Painter::DrawArrow(const engine::Rect& box, engine::Vector2 direction, engine::Color tint) {
  const engine::Vector2 c = box.center();
  const engine::Vector2 d = direction.normalized();
  const engine::Vector2 side{-d.y, d.x};
  // As long as the box reaches along the arrow, and at most 0.8 of that wide.
  const float length = ArrowLength(box, d);
  const float across = std::fabs(side.x) * box.width + std::fabs(side.y) * box.height;
  // For a 60x100 box pointing up, length is 100, across is 60 and the limit 80, so the arrow is 60
  // wide.
  const float width = std::min(across, 0.8f * length);
  // Turns distances along and across the arrow into game points, so the shape is described only
  // once for all directions.
  const auto at = [&](float along, float sideways) { return c + d * along + side * sideways; };
  const auto shape = [&](float grow, engine::Color color) {
    // Measured from the box's centre: at length 100 the tail is at -50, the neck at 5 and the tip
    // at 50. grow pushes the outer edges outwards for the outline.
    const float tail = -0.5f * length - grow, neck = 0.05f * length, tip = 0.5f * length + grow;
    const float shaft = 0.17f * width + grow, head = 0.5f * width + grow;
    const engine::Vector2 body[] = {at(tail, -shaft), at(neck, -shaft), at(neck, shaft), at(tail, shaft)};
    // The base of the head moves back by grow, so the outline also shows behind the head.
    const engine::Vector2 point[] = {at(neck - grow, -head), at(tip, 0.0f), at(neck - grow, head)};
    FillPolygon(body, color);
    FillPolygon(point, color);
  };
  // The dark, larger shape goes first and the tinted one covers its middle, leaving a border that
  // is at least about 2 pixels wide even on small arrows.
  shape(std::max(2.0f, 0.06f * width), Shade(tint, 0.35f));
  shape(0.0f, tint);
}

void Painter::DrawCoin(const engine::Rect& box, engine::Color tint) {
  const engine::Vector2 c = box.center();
  const float r = std::min(box.width, box.height) * 0.5f;
  FillDisc(c, r, Shade(tint, 0.72f));
  // The face and the ring inside it sit slightly up and left, which leaves the dark edge thicker
  // at the lower right, opposite the highlight.
  FillDisc({c.x - r * 0.04f, c.y + r * 0.04f}, r * 0.8f, tint);
  FillDisc({c.x - r * 0.04f, c.y + r * 0.04f}, r * 0.52f, Shade(tint, 0.86f));
  FillDisc({c.x - r * 0.3f, c.y + r * 0.3f}, r * 0.16f, Lighten(tint, 0.6f));
}

void Painter::DrawHand(const engine::Rect& box, engine::Color tint) {
  // A hand seen from its back, the index finger up as it touches the screen: the
  // fingertip is the top middle of the box. Drawn twice, grown in a dark shade first,
  // so it reads over grass and sand alike.
  const float w = std::min(box.width, box.height * 0.75f);
  // The hand keeps a 3:4 shape, centred in the box: a 100x100 box gives a hand of 75x100.
  const float h = w / 0.75f;
  const float x0 = box.center().x - 0.5f * w, y0 = box.center().y - 0.5f * h;
  const auto part = [&](float u0, float v0, float u1, float v1, float grow) {
    // The fractions count from the hand's lower left corner. Each side moves out by grow, so the
    // size gains twice that.
    const engine::Rect r{x0 + u0 * w - grow, y0 + v0 * h - grow, (u1 - u0) * w + 2.0f * grow,
                         (v1 - v0) * h + 2.0f * grow};
    return r;
  };
  const auto hand = [&](float grow, engine::Color color) {
    // Half the index finger's width, giving it a round end. The other two fingers are narrower,
    // and FillRoundedRect lowers the radius to fit them.
    const float round = 0.5f * 0.22f * w + grow;
    FillRoundedRect(part(0.39f, 0.42f, 0.61f, 1.0f, grow), round, color);   // the index finger
    FillRoundedRect(part(0.59f, 0.40f, 0.79f, 0.70f, grow), round, color);  // the folded fingers
    FillRoundedRect(part(0.77f, 0.36f, 0.95f, 0.63f, grow), round, color);
    FillRoundedRect(part(0.20f, 0.0f, 0.92f, 0.56f, grow), 0.2f * w + grow, color);  // the palm
    // Only the two outer points follow grow; the inner two lie under the palm, where no outline is
    // seen.
    const engine::Vector2 thumb[] = {{x0 + 0.26f * w, y0 + 0.12f * h},
                                     {x0 + 0.30f * w, y0 + 0.44f * h},
                                     {x0 + 0.02f * w - grow, y0 + 0.56f * h + grow},
                                     {x0 - grow, y0 + 0.46f * h}};
    FillPolygon(thumb, color);
  };
  // The whole hand in the dark shade first, then the whole hand in the tint, so that no dark edges
  // show between the fingers and the palm.
  hand(std::max(2.0f, 0.05f * w), Shade(tint, 0.4f));
  hand(0.0f, tint);
}

void Painter::DrawPlaySign(const engine::Rect& box, engine::Color tint) {
  const engine::Vector2 c = box.center();
  const float r = std::min(box.width, box.height) * 0.5f;
  FillDisc(c, r, tint);
  // Points right and reaches further that way (0.5 r against 0.3 r), which puts the triangle's
  // weight near the disc's centre.
  const engine::Vector2 triangle[] = {
      {c.x - r * 0.3f, c.y - r * 0.45f}, {c.x + r * 0.5f, c.y}, {c.x - r * 0.3f, c.y + r * 0.45f}};
  FillPolygon(triangle, engine::Color::white().WithAlpha(tint.a));
}

}  // namespace app
