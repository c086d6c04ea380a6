#include "app/window/WorldLabels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Widths of the lines as the painter lays them out: an inline sprite takes 0.8 of
// a line with a gap of 0.12 of a line.
std::vector<float> LineWidths(const std::vector<engine::RichTextRun>& runs, int pixelSize, TextCache& text) {
  const float lineHeight = static_cast<float>(text.LineHeight(pixelSize));
  const float sprite = std::round(lineHeight * 0.8f) + std::round(lineHeight * 0.12f);
  std::vector<float> widths(1, 0.0f);
  for (const engine::RichTextRun& run : runs) {
    if (run.kind == engine::RichTextRunKind::Sprite) {
      widths.back() += sprite;
      continue;
    }
    size_t start = 0;
    while (true) {
      const size_t nl = run.value.find('\n', start);
      const std::string piece = run.value.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!piece.empty()) widths.back() += static_cast<float>(text.Measure(piece, pixelSize).first);
      if (nl == std::string::npos) break;
      widths.push_back(0.0f);
      start = nl + 1;
    }
  }
  return widths;
}

}  // namespace

std::optional<WorldLabelBox> PlaceWorldLabel(const engine::Shape& label, const engine::Camera& camera,
                                             TextCache& text) {
  if (label.text.empty()) return std::nullopt;
  const engine::Transform& t = label.transform();
  const engine::Vector3 at = t.position();
  const engine::Vector3 s = camera.WorldToScreenPoint(at);
  const engine::Vector3 above = camera.WorldToScreenPoint(at + camera.transform().up());
  const float pixelsPerUnit = engine::Vector2(above.x - s.x, above.y - s.y).magnitude();
  const float pixels = label.fontSize * std::fabs(t.lossyScale().y) * pixelsPerUnit;
  if (pixels < kSmallestReadable) return std::nullopt;

  WorldLabelBox box;
  box.pixelSize = TextCache::ClampPixelSize(static_cast<int>(std::lround(pixels)));
  box.centre = {s.x, s.y};
  const std::vector<float> widths = LineWidths(engine::RichText::Parse(label.text), box.pixelSize, text);
  const float width = *std::max_element(widths.begin(), widths.end());
  const float height = static_cast<float>(text.LineHeight(box.pixelSize)) * static_cast<float>(widths.size());
  const float padX = kPadX * static_cast<float>(box.pixelSize);
  const float padY = kPadY * static_cast<float>(box.pixelSize);
  box.plate = {s.x - width * 0.5f - padX, s.y - height * 0.5f - padY, width + 2.0f * padX, height + 2.0f * padY};
  return box;
}

engine::Color PlateColorBehind(engine::Color letters) {
  const float luminance = 0.299f * letters.r + 0.587f * letters.g + 0.114f * letters.b;
  return luminance < 0.45f ? engine::Color(1.0f, 1.0f, 1.0f, 0.85f) : engine::Color(0.09f, 0.1f, 0.14f, 0.66f);
}

}  // namespace app
