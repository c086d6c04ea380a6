// The floor of start-up: a program that links only the standard library and the
// JSON library and does the file work a headless run must do, with nothing else:
// it reads and parses the settings, the level sequence, the service keys and the
// save file, appends one line to each service log, and appends the debug log's lines
// to the data folder's log file once it has checked its size.
//
//   startup_floor ASSETS_DIR DATA_DIR

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json Parse(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: startup_floor ASSETS_DIR DATA_DIR\n";
    return 2;
  }
  const std::string assets = argv[1];
  const std::string data = argv[2];
  size_t values = 0;
  for (const char* file :
       {"/game_settings.json", "/achievement_settings.json", "/level_sequence.json", "/services.json"})
    values += Parse(assets + file).size();
  values += Parse(data + "/Saves/app_data.dat").size();
  for (const char* log : {"/services/analytics.jsonl", "/services/attribution.jsonl"}) {
    std::ofstream out(data + log, std::ios::app);
    out << nlohmann::json{{"frame", 1}, {"kind", "start"}, {"values", values}}.dump() << '\n';
  }
  const std::string debugLog = data + "/juicestand.log";
  std::error_code error;
  const auto size = std::filesystem::file_size(debugLog, error);
  if (!error) values += size;
  // A line at a time, each flushed, as the game's log writes them (a short run logs about four).
  std::ofstream log(debugLog, std::ios::app);
  for (int line = 0; line < 4; ++line) log << "start-up line " << line << " of " << values << std::endl;
  return 0;
}
