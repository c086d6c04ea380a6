#pragma once
// The window's text: DejaVu at any pixel size, each glyph rendered once by SDL_ttf
// and packed into one atlas texture that drawing tints, so a frame of the same
// interface costs no font rendering. A full atlas starts over after the frame.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/window/SdlHandles.h"
#include "app/window/gl/Gl.h"

namespace app {

class TextCache {
 public:
  // The bold face reads best at the small sizes a phone layout shrinks to in a window.
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // One glyph in the atlas: drawn with its top-left corner at the pen's x and the
  // line's top; the pen then moves on by `advance`.
  struct Glyph {
    int width = 0;
    int height = 0;
    int advance = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };

  // Nothing (and the cause in `error`, naming the path) when the font cannot be opened.
  // TTF_Init must have run. Glyphs need the GL context current when drawn.
  static std::unique_ptr<TextCache> Open(const std::string& fontPath, std::string& error);

  // Null when the font fails or the atlas is full for this frame.
  const Glyph* GetGlyph(uint32_t codepoint, int pixelSize);
  int Kerning(uint32_t previous, uint32_t codepoint, int pixelSize);
  // The atlas texture (alpha in its red channel); 0 before the first glyph.
  GLuint atlas() const { return _atlas; }

  // Width and height the text takes.
  std::pair<int, int> Measure(const std::string& text, int pixelSize);
  int LineHeight(int pixelSize);
  // Call once a drawn frame is done: a full atlas starts over.
  void EndFrame();
  size_t size() const { return _glyphs.size(); }

  static int ClampPixelSize(int pixelSize) { return pixelSize < 4 ? 4 : (pixelSize > 200 ? 200 : pixelSize); }
  // The code points of UTF-8 text (a broken byte reads as U+FFFD).
  static std::vector<uint32_t> CodePoints(std::string_view text);

  // Prefer Open, which checks the font first; a cache whose font fails draws no text.
  explicit TextCache(std::string fontPath) : _fontPath(std::move(fontPath)) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  static constexpr int kAtlasSize = 1024;

 private:
  TTF_Font* Font(int pixelSize);
  bool Place(int width, int height, int& x, int& y);

  std::string _fontPath;
  std::map<int, FontHandle> _fonts;
  std::map<std::pair<uint32_t, int>, Glyph> _glyphs;
  GLuint _atlas = 0;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;  // where the next glyph goes
  bool _full = false;
};

}  // namespace app
