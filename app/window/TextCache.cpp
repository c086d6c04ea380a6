#include "app/window/TextCache.h"

#include <SDL_ttf.h>

#include <iterator>

namespace app {

namespace {
// Entries not drawn for this many frames go; a changing counter leaves a trail of
// strings otherwise.
constexpr uint64_t kStaleFrames = 120;
}  // namespace

std::unique_ptr<TextCache> TextCache::Open(SDL_Renderer* renderer, const std::string& fontPath, std::string& error) {
  auto cache = std::make_unique<TextCache>(renderer, fontPath);
  if (!cache->Font(16)) {
    error = "cannot open the font " + fontPath + ": " + TTF_GetError();
    return nullptr;
  }
  return cache;
}

TTF_Font* TextCache::Font(int pixelSize) {
  pixelSize = ClampPixelSize(pixelSize);
  if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second.get();
  FontHandle font(TTF_OpenFont(_fontPath.c_str(), pixelSize));
  if (!font) return nullptr;
  TTF_Font* raw = font.get();
  _fonts.emplace(pixelSize, std::move(font));
  return raw;
}

TextCache::Text TextCache::Get(const std::string& text, int pixelSize) {
  if (text.empty()) return {};
  pixelSize = ClampPixelSize(pixelSize);
  const auto key = std::make_pair(text, pixelSize);
  if (auto it = _texts.find(key); it != _texts.end()) {
    it->second.lastUsed = _frame;
    return {it->second.texture.get(), it->second.width, it->second.height};
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return {};
  Entry entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
  if (!entry.texture) return {};
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = surface->w;
  entry.height = surface->h;
  entry.lastUsed = _frame;
  const Text out{entry.texture.get(), entry.width, entry.height};
  _texts.emplace(key, std::move(entry));
  return out;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font || text.empty()) return {0, font ? TTF_FontHeight(font) : 0};
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, 0};
  return {w, h};
}

int TextCache::LineHeight(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? TTF_FontHeight(font) : pixelSize;
}

void TextCache::EndFrame() {
  ++_frame;
  if (_frame % 30 != 0) return;
  for (auto it = _texts.begin(); it != _texts.end();)
    it = _frame - it->second.lastUsed > kStaleFrames ? _texts.erase(it) : std::next(it);
}

}  // namespace app
