#pragma once
// The game's sounds, made from tones when the window opens its audio device: one
// short sound for each cue of game/audio/GameCues.h and a light music loop. Made in
// code rather than kept as recordings: nothing is downloaded or decoded, a sound is
// tuned where it is written, and all of them take a few milliseconds to make. Each
// sound rises softly (no click) and stays well under full scale, so the mixer has
// room for several at once.

#include <string>
#include <utility>
#include <vector>

namespace content {

struct CueSound {
  std::string cue;
  std::vector<float> samples;  // mono
};

std::vector<CueSound> MakeCueSounds(int sampleRate);
// A loop that joins without a seam.
std::vector<float> MakeMusicLoop(int sampleRate);

}  // namespace content
