// Any text as either settings file: it loads, or it is refused with one short
// message naming the file; nothing is thrown.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/AchievementSettings.h"
#include "game/core/GameSettings.h"

namespace {
template <class Result>
void Check(const Result& result, std::string_view fileName) {
  if (result.loaded() != result.error.empty()) __builtin_trap();
  if (!result.loaded() && (result.error.rfind(fileName, 0) != 0 || result.error.size() > 600)) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(game::GameSettings::Parse(text, "game_settings.json"), "game_settings.json");
  Check(game::AchievementSettings::Parse(text, "achievement_settings.json"), "achievement_settings.json");
  return 0;
}
