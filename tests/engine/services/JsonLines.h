#pragma once
// Reads a JSON-lines file back for the service tests; a whole line that is not a JSON
// object fails the test that reads it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/JsonLinesFile.h"

namespace services_test {

inline std::vector<nlohmann::json> ReadJsonLines(const std::string& path) {
  engine::JsonLines lines = engine::JsonLinesFile::Read(path);
  EXPECT_EQ(lines.unreadable, 0u) << "lines that are not JSON objects in " << path;
  return std::move(lines.objects);
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace services_test
