#include "engine/core/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::FileSystem {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<std::string> ReadAllText(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

WriteResult WriteAllText(const std::string& path, const std::string& text) {
  const fs::path p(path);
  if (p.has_parent_path() && !CreateDirectories(p.parent_path().string())) return WriteResult::Failed;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return WriteResult::Failed;
  out << text;
  out.flush();
  return out.good() ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace engine::FileSystem
