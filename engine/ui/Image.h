#pragma once
// A coloured rectangle, optionally showing a named sprite, optionally drawn only
// in part (a filled image: timer bars, progress bars, radial cooldowns).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// The edge (or, for radial fills, the side) the fill grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  // Empty: a plain coloured rectangle.
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  // 0..1, the part drawn when the type is Filled; other types draw it whole.
  float fillAmount() const { return _fillAmount; }
  // Clamped to 0..1; a value that is not a number is refused with a warning.
  void SetFillAmount(float amount);

  // For horizontal and vertical fills, the part of the screen rect that is drawn
  // (the whole rect for other types; radial fills are cut by the renderer).
  Rect filledScreenRect() const;

 private:
  float _fillAmount = 1.0f;
};

}  // namespace engine
