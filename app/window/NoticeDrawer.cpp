#include "app/window/NoticeDrawer.h"

#include <algorithm>
#include <sstream>

namespace app {

namespace {

// One line centred across the output with its top at y; returns the y below it.
int DrawCentred(SDL_Renderer* renderer, TextCache& text, const std::string& line, int pixelSize, int outputWidth, int y,
                SDL_Color color) {
  const TextCache::Text t = text.Get(line, pixelSize);
  if (t.texture) {
    SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture, color.a);
    const SDL_Rect dst{(outputWidth - t.width) / 2, y, t.width, t.height};
    SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
  }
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

void NoticeDrawer::Draw(SDL_Renderer* renderer, TextCache& text, int outputWidth, int outputHeight,
                        const std::string& message) {
  SDL_SetRenderDrawColor(renderer, 24, 30, 40, 255);
  SDL_RenderClear(renderer);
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
  y = DrawCentred(renderer, text, kHeading, headingSize, outputWidth, y, {255, 196, 64, 255}) + gap;
  for (const std::string& line : lines)
    y = DrawCentred(renderer, text, line, bodySize, outputWidth, y, {255, 255, 255, 255});
  DrawCentred(renderer, text, kHint, hintSize, outputWidth, y + gap, {190, 198, 210, 255});
  text.EndFrame();
}

}  // namespace app
