#include "app/window/NoticeDrawer.h"

#include <algorithm>
#include <sstream>

#include "app/window/Painter.h"

namespace app {

namespace {

// One line centred across the output with its top at y (down from the top); returns the y below it.
int DrawCentred(Painter& painter, TextCache& text, const std::string& line, int pixelSize, int outputWidth, int y,
                engine::Color color) {
  const int width = text.Measure(line, pixelSize).first;
  const float fromBottom = static_cast<float>(painter.area().height - y);
  painter.DrawText(line, pixelSize, {static_cast<float>((outputWidth - width) / 2), fromBottom}, color);
  return y + text.LineHeight(pixelSize);
}

// Pieces of a word too wide for a line (a long folder path), each as long as fits,
// cut after a '/' where there is one and never inside a UTF-8 character.
std::vector<std::string> Split(TextCache& text, const std::string& word, int pixelSize, int width) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < word.size()) {
    size_t end = start;    // the longest piece that fits ends here
    size_t slash = start;  // and the longest that fits and ends after a '/'
    for (size_t next = start + 1; next <= word.size(); ++next) {
      if (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) continue;
      if (end > start && text.Measure(word.substr(start, next - start), pixelSize).first > width) break;
      end = next;
      if (word[next - 1] == '/') slash = next;
    }
    if (slash > start && end < word.size()) end = slash;
    pieces.push_back(word.substr(start, end - start));
    start = end;
  }
  return pieces;
}

int FittingSize(TextCache& text, const std::string& line, int pixelSize, int width) {
  while (pixelSize > 4 && text.Measure(line, pixelSize).first > width) --pixelSize;
  return pixelSize;
}

}  // namespace

std::vector<std::string> NoticeDrawer::Wrap(TextCache& text, const std::string& message, int pixelSize, int width) {
  std::vector<std::string> lines;
  std::istringstream words(message);
  std::string word;
  std::string line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (text.Measure(longer, pixelSize).first <= width) {
      line = longer;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    std::vector<std::string> pieces = Split(text, word, pixelSize, width);
    line = pieces.back();
    pieces.pop_back();
    lines.insert(lines.end(), pieces.begin(), pieces.end());
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void NoticeDrawer::Draw(Canvas2D& canvas, TextCache& text, int outputWidth, int outputHeight,
                        const std::string& message) {
  glViewport(0, 0, std::max(1, outputWidth), std::max(1, outputHeight));
  glDisable(GL_SCISSOR_TEST);
  glClearColor(24.0f / 255.0f, 30.0f / 255.0f, 40.0f / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  canvas.Begin(outputWidth, outputHeight);
  Letterbox whole;
  whole.width = outputWidth;
  whole.height = outputHeight;
  Painter painter(canvas, whole, text);
  // Sizes follow the smaller side, so a tall window and a wide one read alike.
  const int side = std::min(outputWidth, outputHeight);
  const int width = outputWidth * 85 / 100;
  const int headingSize = FittingSize(text, kHeading, TextCache::ClampPixelSize(side / 14), width);
  const int bodySize = TextCache::ClampPixelSize(side / 24);
  const int hintSize = FittingSize(text, kHint, TextCache::ClampPixelSize(side / 32), width);
  const std::vector<std::string> lines = Wrap(text, message, bodySize, width);

  const int gap = text.LineHeight(bodySize);
  const int height = text.LineHeight(headingSize) + gap + static_cast<int>(lines.size()) * text.LineHeight(bodySize) +
                     gap + text.LineHeight(hintSize);
  int y = std::max(0, (outputHeight - height) / 2);
  y = DrawCentred(painter, text, kHeading, headingSize, outputWidth, y, engine::Color::FromBytes(255, 196, 64)) + gap;
  for (const std::string& line : lines)
    y = DrawCentred(painter, text, line, bodySize, outputWidth, y, engine::Color::white());
  DrawCentred(painter, text, kHint, hintSize, outputWidth, y + gap, engine::Color::FromBytes(190, 198, 210));
  canvas.Flush();
  text.EndFrame();
}

}  // namespace app
