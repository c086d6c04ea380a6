// A headless game stopped by a termination signal quits as at its end: the play time
// is saved, it says what it played, and the exit status says it stopped short.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "game/core/SaveData.h"
#include "support/TestWorld.h"

namespace {

using testing_support::ChildProcess;
using testing_support::FileText;
using testing_support::WaitUntil;

// The play time in the save, or -1 while there is none.
float SavedPlayTime(const std::string& dataDir) {
  const std::string text = FileText(dataDir + "/Saves/app_data.dat");
  return text.empty() ? -1.0f : game::SaveData::FromJson(text).data.playTime;
}

struct Signal {
  int number;
  const char* name;
};

TEST(QuitSignals, AHeadlessGameStoppedByASignalKeepsItsPlayTimeAndSaysWhatItPlayed) {
  const std::vector<std::string> run = {"run", "--seconds", "1000000"};
  const std::vector<std::string> autoplay = {"autoplay", "--minutes", "100000"};
  for (const auto& command : {run, autoplay})
    for (const Signal& signal :
         {Signal{SIGTERM, "SIGTERM"}, Signal{SIGINT, "SIGINT"}, Signal{SIGHUP, "SIGHUP"}, Signal{SIGQUIT, "SIGQUIT"}}) {
      SCOPED_TRACE(command[0] + " " + signal.name);
      testing_support::TempFolder folder;
      const std::string data = folder.path + "/data";
      const std::string report = folder.path + "/report.json";
      std::vector<std::string> args{JUICESTAND_EXECUTABLE};
      args.insert(args.end(), command.begin(), command.end());
      args.insert(args.end(), {"--data-dir", data});
      if (command[0] == "autoplay") args.insert(args.end(), {"--report", report});
      ChildProcess game(args, {}, folder.path + "/out", folder.path + "/err");
      ASSERT_TRUE(game.started());

      // The fresh save is written as the first frames play; a moment later the game is well on.
      ASSERT_TRUE(WaitUntil([&] { return SavedPlayTime(data) >= 0.0f; }, 30.0)) << FileText(folder.path + "/err");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const float before = SavedPlayTime(data);
      game.Signal(signal.number);
      const int status = game.Wait(30.0);

      const std::string out = FileText(folder.path + "/out");
      const std::string err = FileText(folder.path + "/err");
      EXPECT_EQ(status, 1) << "exit 1: stopped short of the run asked for\n" << err;
      EXPECT_GT(SavedPlayTime(data), before) << "the play time is saved as at a normal end";
      EXPECT_NE(err.find(std::string("stopped by ") + signal.name), std::string::npos) << err;
      if (command[0] == "run") {
        EXPECT_NE(out.find("ran "), std::string::npos) << out;
      } else {
        EXPECT_NE(out.find("autoplay: "), std::string::npos) << "the summary\n" << out;
        const auto written = nlohmann::json::parse(FileText(report), nullptr, false);
        ASSERT_TRUE(written.is_object()) << "the report of what was played";
        EXPECT_GT(written.value("gameSeconds", 0.0), 0.0);
      }
    }
}

}  // namespace
