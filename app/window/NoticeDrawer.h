#pragma once
// A full-window notice for a game that cannot start (another game has its data
// folder, its settings cannot be read): a heading, the cause wrapped to the width,
// and how to close it, centred on a dark background.

#include <string>
#include <vector>

#include "app/window/TextCache.h"
#include "app/window/gl/Canvas2D.h"

namespace app {

class NoticeDrawer {
 public:
  static constexpr const char* kHeading = "Juice Stand cannot start";
  static constexpr const char* kHint = "Press any key or close the window to quit.";

  // Draws the whole output of outputWidth x outputHeight pixels (the bound framebuffer).
  static void Draw(Canvas2D& canvas, TextCache& text, int outputWidth, int outputHeight, const std::string& message);
  // message in lines no wider than width at pixelSize, broken between words (a word
  // wider than the line stands alone on one).
  static std::vector<std::string> Wrap(TextCache& text, const std::string& message, int pixelSize, int width);
};

}  // namespace app
