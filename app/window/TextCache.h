#pragma once
// The window's text: DejaVu at any pixel size, each distinct string and size
// rendered once into a white texture that drawing tints, so a frame of the same
// interface costs no font rendering. Entries unused for a while are dropped.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/window/SdlHandles.h"

namespace app {

class TextCache {
 public:
  // The bold face reads best at the small sizes a phone layout shrinks to in a window.
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  struct Text {
    SDL_Texture* texture = nullptr;  // null for an empty string
    int width = 0;
    int height = 0;
  };

  // Nothing (and the cause in `error`, naming the path) when the font cannot be opened.
  // TTF_Init must have run; the cache lives no longer than the renderer.
  static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer, const std::string& fontPath, std::string& error);

  Text Get(const std::string& text, int pixelSize);
  // Width and height the text would take, without making a texture.
  std::pair<int, int> Measure(const std::string& text, int pixelSize);
  int LineHeight(int pixelSize);
  // Call once a drawn frame is done: ages the entries and drops stale ones.
  void EndFrame();
  size_t size() const { return _texts.size(); }

  static int ClampPixelSize(int pixelSize) { return pixelSize < 4 ? 4 : (pixelSize > 200 ? 200 : pixelSize); }

  // Prefer Open, which checks the font first; a cache whose font fails draws no text.
  TextCache(SDL_Renderer* renderer, std::string fontPath) : _renderer(renderer), _fontPath(std::move(fontPath)) {}

 private:
  TTF_Font* Font(int pixelSize);

  struct Entry {
    TextureHandle texture;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* _renderer;
  std::string _fontPath;
  std::map<int, FontHandle> _fonts;
  std::map<std::pair<std::string, int>, Entry> _texts;
  uint64_t _frame = 0;
};

}  // namespace app
