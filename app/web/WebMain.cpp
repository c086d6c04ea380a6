// The game's page: the page (page/index.html) turns its address's query into the
// arguments (--seed N, --autopilot, --autopilot-until-stage N), page/storage.js has
// mounted the data folder from IndexedDB, and the game runs on the browser's frames.

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/web/BrowserStorage.h"
#include "app/web/LogBudget.h"
#include "app/web/PageStatus.h"
#include "app/web/SceneDrawer.h"
#include "app/web/WebGame.h"

namespace {

struct PageArguments {
  uint64_t seed = 1;
  bool autopilot = false;
  int32_t autopilotUntilStage = -1;
};

PageArguments ReadArguments(int argc, char** argv) {
  PageArguments page;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (name == "--autopilot") {
      page.autopilot = true;
    } else if (name == "--seed" && value) {
      page.seed = std::strtoull(value, nullptr, 10);
      ++i;
    } else if (name == "--autopilot-until-stage" && value) {
      page.autopilot = true;
      page.autopilotUntilStage = static_cast<int32_t>(std::strtol(value, nullptr, 10));
      ++i;
    }
  }
  return page;
}

// "the data folder ... is in use" as a sentence, as the window says it.
std::string AsSentence(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

int Fail(const std::string& cause) {
  std::fprintf(stderr, "juicestand: %s\n", cause.c_str());
  app::PageStatus::ShowError(AsSentence(cause));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const PageArguments page = ReadArguments(argc, argv);
  app::Options options;
  options.command = app::Command::Play;
  options.seed = page.seed;
  options.dataDir = app::BrowserStorage::kDataDir;
  options.assetsDir = "/game/assets";

  for (const std::string& moved : app::KeepLogsInBudget(options.dataDir))
    std::printf("juicestand: %s grew past its budget and was moved aside\n", moved.c_str());
  std::string error;
  std::unique_ptr<app::SceneDrawer> drawer = app::SceneDrawer::Open("#canvas", error);
  if (!drawer) return Fail(error);
  std::unique_ptr<app::GameRuntime> runtime = app::GameRuntime::Boot(options, error);
  if (!runtime) return Fail(error);

  // The game lives as long as the page: the browser calls it back on every frame.
  auto* game = new app::WebGame(std::move(runtime), std::move(drawer));
  if (page.autopilot) game->AttachAutopilot(page.autopilotUntilStage);
  game->Start();
  emscripten_exit_with_live_runtime();
  return 0;
}
