#pragma once
// The text of a recording: JSON lines, a header first, one line per input, and an
// end line that says the session ended there (docs/replays.md). Written a line at a
// time as the session plays; read whole, with a clear reason for what is wrong.

#include <optional>
#include <string>

#include "app/replay/Recording.h"

namespace app::RecordingFile {

std::string HeaderLine(const RecordingHeader& header);
std::string InputLine(const RecordedInput& input);
std::string EndLine(uint64_t frame);

// The recording in `text`, or nothing and why not in `error` (bad JSON, a line that
// is no input, frames out of order, no end line, another format or game version).
std::optional<Recording> Parse(const std::string& text, std::string& error);
// The same for a file (and a file that cannot be read).
std::optional<Recording> Read(const std::string& path, std::string& error);

}  // namespace app::RecordingFile
