// Any text as a save file: reading it never crashes, never throws and never writes
// long notes, and whatever record it gives writes and reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::SaveTextReading reading = game::SaveData::FromJson(text);
  for (const auto& note : reading.repairs)
    if (note.size() > 300) __builtin_trap();
  if (reading.outcome == game::SaveTextOutcome::Unreadable) return 0;
  const game::SaveTextReading again = game::SaveData::FromJson(reading.data.ToJson());
  if (again.outcome != game::SaveTextOutcome::Intact || !(again.data == reading.data)) __builtin_trap();
  return 0;
}
