#pragma once
// What the player chose to hear: sound effects and music each on or off, and one
// volume for both.

namespace engine {

struct AudioLevels {
  bool soundOn = true;
  bool musicOn = true;
  float volume = 0.8f;  // 0 to 1
  bool operator==(const AudioLevels&) const = default;
};

}  // namespace engine
