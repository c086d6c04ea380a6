#pragma once
// A World for tests: fixed frame time (1/64 s, which floats hold exactly), a
// temporary data folder removed afterwards, and helpers to step frames or seconds.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/World.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 64.0f;

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path = (std::filesystem::temp_directory_path() / ("juicestand-test-" + std::to_string(rd()) + std::to_string(rd())))
               .string();
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;
};

class TestWorld : public ::testing::Test {
 protected:
  engine::World world{1234};
  TempFolder dataFolder;
  float dt = kFrame;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(dt);
  }
  // Steps whole frames until at least `seconds` of game time have passed.
  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    Step(frames);
  }
  engine::SceneObject& Make(const std::string& name, engine::Transform* parent = nullptr) {
    return world.CreateObject(name, parent);
  }
};

}  // namespace testing_support
