/*
 * Computes a square of black pixels on the CPU, with alpha as the only varying channel, and
 * uploads it once as a static, alpha-blended texture.
 */
#include "app/window/SoftDisc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

TextureHandle SoftDisc::Make(SDL_Renderer* renderer) {
  std::vector<Uint32> pixels(static_cast<size_t>(kSize * kSize));
  const float half = static_cast<float>(kSize) * 0.5f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from the pixel's middle so the disc is symmetric: columns 0 and 127 give -0.992
      // and 0.992.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      // Corners lie about 1.4 radii out, where the alpha would be negative without the clamp.
      const float alpha = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      pixels[static_cast<size_t>(y * kSize + x)] = (static_cast<Uint32>(std::lround(alpha * 255.0f)) << 24);
    }
  }
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kSize * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace app
