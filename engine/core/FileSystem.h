#pragma once
// Whole-file text reads and writes, with folder creation.

#include <optional>
#include <string>

namespace engine::FileSystem {

enum class WriteResult { Written, Failed };

bool Exists(const std::string& path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAllText(const std::string& path);
// Writes the whole file, creating its folders first.
WriteResult WriteAllText(const std::string& path, const std::string& text);
bool CreateDirectories(const std::string& path);

}  // namespace engine::FileSystem
