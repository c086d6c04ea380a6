/*
 * Turns text into glyphs held in one single-channel atlas texture. GetGlyph gets a font through
 * Font, renders the glyph with SDL_ttf, finds it room through Place, uploads its alpha and
 * remembers the result by code point and clamped size. Measure and Kerning ask the font alone and
 * leave the atlas untouched. When room runs out, `_full` turns new glyphs away until EndFrame
 * empties the map and the shelves, so coordinates already handed out stay right for the frame
 * being drawn.
 */
#include "app/window/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace app {

namespace {
constexpr int kGap = 1;  // between glyphs, so filtering never bleeds
}  // namespace

std::unique_ptr<TextCache> TextCache::Open(const std::string& fontPath, std::string& error) {
  auto cache = std::make_unique<TextCache>(fontPath);
  // A trial size proves that the file opens; the font it loads stays cached for later text.
  if (!cache->Font(16)) {
    error = "cannot open the font " + fontPath + ": " + TTF_GetError();
    return nullptr;
  }
  return cache;
}

TextCache::~TextCache() {
  // If an atlas was made, its GL context must still be current here.
  if (_atlas) glDeleteTextures(1, &_atlas);
}

TTF_Font* TextCache::Font(int pixelSize) {
  pixelSize = ClampPixelSize(pixelSize);
  if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second.get();
  FontHandle font(TTF_OpenFont(_fontPath.c_str(), pixelSize));
  if (!font) return nullptr;
  // Taken before the move, because the map owns the font from then on.
  TTF_Font* raw = font.get();
  _fonts.emplace(pixelSize, std::move(font));
  return raw;
}

std::vector<uint32_t> TextCache::CodePoints(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    // The lead byte gives the number of bytes that follow; -1 marks a byte that cannot start a
    // character.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps only the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and (3 << 6)
    // | 0x29 gives U+00E9.
    uint32_t cp = extra == 0 ? c : (c & (0x3Fu >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // A broken sequence skips one byte only, so a good character right after it is still read.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

// Fills the atlas in shelves, left to right and then downwards, each shelf as tall as its tallest
// glyph; false when nothing more fits.
bool TextCache::Place(int width, int height, int& x, int& y) {
  if (width + kGap > kAtlasSize || height + kGap > kAtlasSize) return false;
  // At x = 1000 a glyph 30 wide needs 1031 of 1024 pixels, so it opens a new shelf.
  if (_shelfX + width + kGap > kAtlasSize) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + height + kGap > kAtlasSize) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + kGap;
  _shelfHeight = std::max(_shelfHeight, height + kGap);
  return true;
}

const TextCache::Glyph* TextCache::GetGlyph(uint32_t codepoint, int pixelSize) {
  pixelSize = ClampPixelSize(pixelSize);
  const auto key = std::make_pair(codepoint, pixelSize);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
  // Glyphs found above keep drawing when the atlas is full; only new ones are refused.
  if (_full) return nullptr;
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return nullptr;
  // A one-glyph line: its picture starts at the pen and the line's top.
  SurfaceHandle rendered(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}));
  if (!rendered) {
    // Blanks render nothing but still move the pen.
    return &_glyphs.emplace(key, glyph).first->second;
  }
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  glyph.width = rgba->w;
  glyph.height = rgba->h;
  int x = 0, y = 0;
  if (!Place(glyph.width, glyph.height, x, y)) {
    _full = true;
    return nullptr;
  }
  std::vector<uint8_t> alpha(static_cast<size_t>(glyph.width * glyph.height));
  SDL_LockSurface(rgba.get());
  for (int row = 0; row < glyph.height; ++row) {
    const auto* line = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
    // RGBA32 means bytes in the order R, G, B, A on any machine, so the fourth is the alpha.
    for (int col = 0; col < glyph.width; ++col) alpha[static_cast<size_t>(row * glyph.width + col)] = line[4 * col + 3];
  }
  SDL_UnlockSurface(rgba.get());
  if (!_atlas) {
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // Rows are packed without padding; with GL's default alignment of 4, a glyph 5 wide would be
  // read as 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
  constexpr float kTexel = 1.0f / static_cast<float>(kAtlasSize);
  glyph.u0 = static_cast<float>(x) * kTexel;
  glyph.v0 = static_cast<float>(y) * kTexel;
  glyph.u1 = static_cast<float>(x + glyph.width) * kTexel;
  glyph.v1 = static_cast<float>(y + glyph.height) * kTexel;
  // Map entries do not move when others are added, so the pointer holds until EndFrame clears the
  // map.
  return &_glyphs.emplace(key, glyph).first->second;
}

int TextCache::Kerning(uint32_t previous, uint32_t codepoint, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  if (!font || text.empty()) return {0, font ? TTF_FontHeight(font) : 0};
  // The pen's way along the glyphs, as drawing places them.
  int width = 0;
  uint32_t previous = 0;
  for (const uint32_t cp : CodePoints(text)) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (previous) width += TTF_GetFontKerningSizeGlyphs32(font, previous, cp);
    if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) == 0) width += advance;
    previous = cp;
  }
  return {width, TTF_FontHeight(font)};
}

int TextCache::LineHeight(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? TTF_FontHeight(font) : pixelSize;
}

// Call only after the frame's glyphs are drawn: it invalidates their pointers and lets new
// pictures overwrite theirs. The fonts and the texture itself are kept.
void TextCache::EndFrame() {
  if (!_full) return;
  _glyphs.clear();
  _shelfX = _shelfY = _shelfHeight = 0;
  _full = false;
}

}  // namespace app
