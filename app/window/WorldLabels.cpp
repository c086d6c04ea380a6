/*
 * Places a label by projecting its position and a point just above it, turning the gap between
 * them into a letter size, then measuring the text at that size to build the plate around it. A
 * plate colour that contrasts with the letters is worked out separately. Nothing is drawn here.
 */
#include "app/window/WorldLabels.h"

#include <cmath>

#include "app/window/Painter.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/view/Camera.h"
#include "engine/view/Shape.h"

namespace app {

namespace {

// Below this the letters are a smudge and the label is left out.
constexpr float kSmallestReadable = 3.0f;
// Room around the letters, in parts of the text's pixel size.
constexpr float kPadX = 0.3f;
constexpr float kPadY = 0.06f;

}  // namespace

std::optional<WorldLabelBox> PlaceWorldLabel(const engine::Shape& label, const engine::Camera& camera,
                                             TextCache& text) {
  if (label.text.empty()) return std::nullopt;
  const engine::Transform& t = label.transform();
  const engine::Vector3 at = t.position();
  const engine::Vector3 s = camera.WorldToScreenPoint(at);
  // The second point lies one camera up vector away, so the screen distance is the scale at the
  // label's own depth. With 40 pixels per unit, a fontSize of 0.5 and a y scale of 1, the letters
  // come out 20 pixels high.
  const engine::Vector3 above = camera.WorldToScreenPoint(at + camera.transform().up());
  const float pixelsPerUnit = engine::Vector2(above.x - s.x, above.y - s.y).magnitude();
  const float pixels = label.fontSize * std::fabs(t.lossyScale().y) * pixelsPerUnit;
  if (pixels < kSmallestReadable) return std::nullopt;

  WorldLabelBox box;
  // Text and padding are measured at the clamped whole size, so the plate fits that size. At 20
  // the padding is 6 pixels on the left and right and 1.2 above and below.
  box.pixelSize = TextCache::ClampPixelSize(static_cast<int>(std::lround(pixels)));
  box.centre = {s.x, s.y};
  const engine::Vector2 size = Painter::RichTextSize(engine::RichText::Parse(label.text), box.pixelSize, text);
  const float padX = kPadX * static_cast<float>(box.pixelSize);
  const float padY = kPadY * static_cast<float>(box.pixelSize);
  box.plate = {s.x - size.x * 0.5f - padX, s.y - size.y * 0.5f - padY, size.x + 2.0f * padX, size.y + 2.0f * padY};
  return box;
}

engine::Color PlateColorBehind(engine::Color letters) {
  // Green weighs most: pure red letters give 0.299 and get the light plate, pure green ones 0.587
  // and the dark plate. The letters' alpha plays no part.
  const float luminance = 0.299f * letters.r + 0.587f * letters.g + 0.114f * letters.b;
  return luminance < 0.45f ? engine::Color(1.0f, 1.0f, 1.0f, 0.85f) : engine::Color(0.09f, 0.1f, 0.14f, 0.66f);
}

}  // namespace app
