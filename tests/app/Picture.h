/*
 * Turns an image file into plain bytes that a test can index, compare whole or count colours in.
 * Load copies the pixels and frees its surfaces, so a Picture stands by itself; a file that cannot
 * be read or converted gives an empty one, for which loaded() is false.
 */
#pragma once
// A PNG read back for checks: its size and RGBA pixels (row 0 at the top).

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::array<uint8_t, 4>> pixels;

  bool loaded() const { return width > 0 && height > 0; }
  const std::array<uint8_t, 4>& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  size_t distinctColours() const {
    std::set<std::array<uint8_t, 4>> seen(pixels.begin(), pixels.end());
    return seen.size();
  }

  static Picture Load(const std::string& path) {
    Picture p;
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file) return p;
    // Whatever the file's own format, the bytes now come as R, G, B, A, which the copy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        p.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
  }
};

}  // namespace testing_support
