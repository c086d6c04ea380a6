/*
 * Turns recordings into lines of JSON and back. The writing half makes one line per call and keeps
 * no state; the reading half takes the whole text, and Parse leads it through header, inputs and
 * end line in that order. Helpers that find something wrong throw BadLine, which Parse catches and
 * turns into a message with the line's number. Both halves must agree on the keys and on which of
 * them a kind of input carries, so a change to InputLine needs its match in ParseInput.
 */
#include "app/replay/RecordingFile.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/Version.h"
#include "engine/core/FileSystem.h"

namespace app::RecordingFile {

namespace {

using Json = nlohmann::json;
using PointerKind = engine::PointerInput::Event::Kind;

constexpr const char* kMarker = "juicestand input";

// What is wrong with one line; the reader names the line.
struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One row ties a pointer event to the two words that stand for it in a line, for example "touch"
// and "down". InputLine looks a row up by its kind and ParseInput by its words, so a single table
// serves both directions.
struct PointerName {
  PointerKind kind;
  const char* device;  // the key of the line: "touch" or "mouse"
  const char* what;
};
constexpr PointerName kPointerNames[] = {
    {PointerKind::TouchDown, "touch", "down"}, {PointerKind::TouchMove, "touch", "move"},
    {PointerKind::TouchUp, "touch", "up"},     {PointerKind::TouchCancel, "touch", "cancel"},
    {PointerKind::MouseMove, "mouse", "move"}, {PointerKind::MouseDown, "mouse", "down"},
    {PointerKind::MouseUp, "mouse", "up"},
};

// A kind without a row comes out as the first one, touch down, so a new pointer kind needs its row
// in the table.
const PointerName& NameOf(PointerKind kind) {
  for (const PointerName& n : kPointerNames)
    if (n.kind == kind) return n;
  return kPointerNames[0];
}

// dump() without an indent puts everything on one line and escapes line breaks inside strings, so
// a save of many lines still takes one line of the file.
std::string Line(const Json& j) { return j.dump() + "\n"; }

// The reference points into `line` and is good only as long as that object lives.
const Json& Field(const Json& line, const char* key) {
  const auto it = line.find(key);
  if (it == line.end()) throw BadLine(std::string("has no \"") + key + "\"");
  return *it;
}

// The JSON type is tested before get, which would otherwise convert without complaint: 1.5 read as
// an int would become 1, and -1 read as unsigned would wrap to a huge number.
template <class T>
T Number(const Json& line, const char* key) {
  const Json& value = Field(line, key);
  if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) throw BadLine(std::string("\"") + key + "\" is not a number");
  } else if constexpr (std::is_unsigned_v<T>) {
    if (!value.is_number_unsigned()) throw BadLine(std::string("\"") + key + "\" is not a whole number of 0 or more");
  } else {
    if (!value.is_number_integer()) throw BadLine(std::string("\"") + key + "\" is not a whole number");
  }
  return value.get<T>();
}

bool Flag(const Json& line, const char* key) {
  const Json& value = Field(line, key);
  if (!value.is_boolean()) throw BadLine(std::string("\"") + key + "\" is not true or false");
  return value.get<bool>();
}

// The key has to be there even when there is no text: null means none, while a missing key is an
// error.
std::optional<std::string> TextOrNull(const Json& line, const char* key) {
  const Json& value = Field(line, key);
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw BadLine(std::string("\"") + key + "\" is not text or null");
  return value.get<std::string>();
}

// Two numbers, [x, y].
std::pair<double, double> Pair(const Json& line, const char* key) {
  const Json& value = Field(line, key);
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw BadLine(std::string("\"") + key + "\" is not a pair of numbers");
  return {value[0].get<double>(), value[1].get<double>()};
}

engine::Vector2 Position(const Json& line) {
  return {static_cast<float>(Number<double>(line, "x")), static_cast<float>(Number<double>(line, "y"))};
}

RecordingHeader ParseHeader(const Json& line) {
  // The object test comes first because value() throws an error of its own on anything else.
  if (!line.is_object() || line.value("recording", "") != kMarker)
    throw BadLine("is not the header of a juicestand recording");
  RecordingHeader h;
  h.format = Number<int>(line, "format");
  // The format is settled before the other fields are read, since another format may hold
  // different ones. This message and the version's begin with "the recording", which Parse looks
  // for.
  if (h.format != kRecordingFormat) {
    throw BadLine("the recording has format " + std::to_string(h.format) + "; this game reads format " +
                  std::to_string(kRecordingFormat));
  }
  const Json& version = Field(line, "version");
  // A version that is not text is kept as its JSON, so the message below can still show what was
  // found.
  h.gameVersion = version.is_string() ? version.get<std::string>() : version.dump();
  if (h.gameVersion != kVersion) {
    throw BadLine("the recording was made by juicestand " + h.gameVersion + " and this is juicestand " + kVersion +
                  ", which replays only its own recordings");
  }
  h.command = Field(line, "command").is_string() ? Field(line, "command").get<std::string>() : "";
  h.seed = Number<uint64_t>(line, "seed");
  h.frameTime = Number<double>(line, "frameTime");
  // 1/60 passes and so does exactly 1; 0 and 1.5 are refused.
  if (!(h.frameTime > 0.0 && h.frameTime <= 1.0)) throw BadLine("\"frameTime\" is not above 0 and at most 1 second");
  h.adsAvailable = Flag(line, "ads");
  h.remoteConfig = TextOrNull(line, "remoteConfig");
  h.startingSave = TextOrNull(line, "startingSave");
  return h;
}

// The key found in the line decides the kind of input. Touch and mouse are tried first, then the
// others in turn, and the first key present wins.
RecordedInput ParseInput(const Json& line) {
  RecordedInput in;
  in.frame = Number<uint64_t>(line, "f");
  for (const char* device : {"touch", "mouse"}) {
    const auto it = line.find(device);
    if (it == line.end()) continue;
    // A value that is not text becomes an empty string, which matches no row and so ends in the
    // error after the loop.
    const std::string what = it->is_string() ? it->get<std::string>() : "";
    for (const PointerName& n : kPointerNames) {
      if (device != std::string(n.device) || what != n.what) continue;
      in.kind = RecordedInput::Kind::Pointer;
      in.pointer.kind = n.kind;
      // A mouse move has no button, so its id is 0; for the other pointer events the finger or
      // button must be in the line.
      in.pointer.id = n.kind == PointerKind::MouseMove
                          ? 0
                          : Number<int32_t>(line, device == std::string("touch") ? "finger" : "button");
      // A cancelled touch is written without a position, so none is asked for and the event keeps
      // its default.
      if (n.kind != PointerKind::TouchCancel) in.pointer.position = Position(line);
      return in;
    }
    // Reached when the device is known but the word is not one of its rows, as with "mouse" and
    // "cancel".
    throw BadLine(std::string("has an unknown \"") + device + "\" input: " + it->dump());
  }
  if (line.contains("keys")) {
    const auto [x, y] = Pair(line, "keys");
    in.kind = RecordedInput::Kind::Keys;
    in.axes = {static_cast<float>(x), static_cast<float>(y)};
  } else if (line.contains("focus")) {
    in.kind = RecordedInput::Kind::Focus;
    in.on = Flag(line, "focus");
  } else if (line.contains("pause")) {
    in.kind = RecordedInput::Kind::Pause;
    in.on = Flag(line, "pause");
  } else if (line.contains("screen")) {
    const auto [w, h] = Pair(line, "screen");
    // The bounds also make sure that the casts below fit an int32_t. A fraction is cut off: 800.5
    // becomes 800.
    if (!(w >= 1 && w <= 65536 && h >= 1 && h <= 65536)) throw BadLine("\"screen\" is not a size in pixels");
    in.kind = RecordedInput::Kind::Screen;
    in.width = static_cast<int32_t>(w);
    in.height = static_cast<int32_t>(h);
  } else if (line.contains("frameTime")) {
    in.kind = RecordedInput::Kind::FrameTime;
    in.frameTime = Number<double>(line, "frameTime");
    if (!(in.frameTime > 0.0 && in.frameTime <= 1.0))
      throw BadLine("\"frameTime\" is not above 0 and at most 1 second");
  } else if (line.contains("adClick")) {
    // Only the key counts here; its value is not read.
    in.kind = RecordedInput::Kind::AdClick;
  } else {
    throw BadLine("is no input that a recording holds");
  }
  return in;
}

}  // namespace

std::string HeaderLine(const RecordingHeader& h) {
  Json j = Json::object();
  j["recording"] = kMarker;
  j["format"] = h.format;
  j["version"] = h.gameVersion;
  j["command"] = h.command;
  j["seed"] = h.seed;
  j["frameTime"] = h.frameTime;
  j["ads"] = h.adsAvailable;
  // An absent text is written as null and not left out, because TextOrNull insists on the key.
  j["remoteConfig"] = h.remoteConfig ? Json(*h.remoteConfig) : Json(nullptr);
  j["startingSave"] = h.startingSave ? Json(*h.startingSave) : Json(nullptr);
  return Line(j);
}

std::string InputLine(const RecordedInput& in) {
  // Positions are floats written as the doubles that hold them exactly, so they read back bit for bit.
  Json j = Json::object();
  j["f"] = in.frame;
  switch (in.kind) {
    case RecordedInput::Kind::Pointer: {
      const PointerName& n = NameOf(in.pointer.kind);
      j[n.device] = n.what;
      // This condition and the next one mirror those in ParseInput: a key left out here must not
      // be required there.
      if (n.kind != PointerKind::MouseMove) j[n.device == std::string("touch") ? "finger" : "button"] = in.pointer.id;
      if (n.kind != PointerKind::TouchCancel) {
        j["x"] = static_cast<double>(in.pointer.position.x);
        j["y"] = static_cast<double>(in.pointer.position.y);
      }
      break;
    }
    case RecordedInput::Kind::Keys:
      j["keys"] = {static_cast<double>(in.axes.x), static_cast<double>(in.axes.y)};
      break;
    case RecordedInput::Kind::Focus:
      j["focus"] = in.on;
      break;
    case RecordedInput::Kind::Pause:
      j["pause"] = in.on;
      break;
    case RecordedInput::Kind::Screen:
      j["screen"] = {in.width, in.height};
      break;
    case RecordedInput::Kind::AdClick:
      j["adClick"] = true;
      break;
    case RecordedInput::Kind::FrameTime:
      j["frameTime"] = in.frameTime;
      break;
  }
  return Line(j);
}

std::string EndLine(uint64_t frame) { return Line(Json{{"end", frame}}); }

// The recording is returned only when both the header and the end line were seen; otherwise the
// caller gets nothing and a reason in `error`.
std::optional<Recording> Parse(const std::string& text, std::string& error) {
  Recording recording;
  std::istringstream lines(text);
  std::string line;
  size_t number = 0;
  bool headed = false;
  bool ended = false;
  try {
    while (std::getline(lines, line)) {
      ++number;
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // a blank line says nothing
      if (ended) throw BadLine("comes after the end line");
      Json j;
      try {
        j = Json::parse(line);
      } catch (const Json::parse_error&) {
        // getline reaches the end of the text only on a last line without a line break. Line()
        // ends each line with one, so broken JSON there means the file was cut off while that line
        // was being written.
        throw BadLine(lines.eof() && !text.empty() && text.back() != '\n' ? "is cut short (the file is truncated)"
                                                                          : "is not JSON");
      }
      if (!headed) {
        recording.header = ParseHeader(j);
        headed = true;
        continue;
      }
      if (!j.is_object()) throw BadLine("is not a JSON object");
      // Before the first input this is 0, so any frame is accepted. Equal frames are fine: 7, 7, 9
      // passes, while 9 followed by 7 is refused.
      const uint64_t last = recording.inputs.empty() ? 0 : recording.inputs.back().frame;
      if (j.contains("end")) {
        recording.endFrame = Number<uint64_t>(j, "end");
        if (recording.endFrame < last)
          throw BadLine("ends at frame " + std::to_string(recording.endFrame) + ", before its last input at frame " +
                        std::to_string(last));
        // Reading goes on after the end line so that anything but blank lines below it is refused.
        ended = true;
        continue;
      }
      RecordedInput input = ParseInput(j);
      if (input.frame < last)
        throw BadLine("is for frame " + std::to_string(input.frame) + ", after an input for frame " +
                      std::to_string(last) + ": frames out of order");
      recording.inputs.push_back(input);
    }
  } catch (const BadLine& bad) {
    error = "line " + std::to_string(number) + " " + bad.what();
    // Messages about the format or version concern the whole file, so the line number is dropped
    // from them.
    if (!headed && std::string(bad.what()).rfind("the recording", 0) == 0) error = bad.what();
    return std::nullopt;
  }
  if (!headed) {
    error = "the recording is empty";
    return std::nullopt;
  }
  if (!ended) {
    // `number` counts blank lines too, so it matches what an editor shows.
    error = "the recording is truncated: no end line after line " + std::to_string(number);
    return std::nullopt;
  }
  return recording;
}

std::optional<Recording> Read(const std::string& path, std::string& error) {
  const engine::FileSystem::FileReading file = engine::FileSystem::ReadFile(path);
  if (file.status != engine::FileSystem::ReadStatus::Read) {
    error = file.status == engine::FileSystem::ReadStatus::Missing ? "no such file" : file.error;
    return std::nullopt;
  }
  return Parse(file.text, error);
}

}  // namespace app::RecordingFile
