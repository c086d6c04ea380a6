/*
 * Describes each cue as a list of tones and renders it to samples, then does the same for one
 * looping piece of music. The small functions hold only data: start times, lengths, pitches, gains
 * and decays. MakeCueSounds passes each list through Made, which renders it and then sets its
 * level, while MakeMusicLoop builds its own list and renders it as a loop. Tones are filled in by
 * position, so the order of the fields in engine::Tone matters everywhere here. Nothing is cached,
 * so each call synthesizes the sounds again for the given sample rate.
 */
#include "content/audio/SoundPalette.h"

#include <cmath>

#include "engine/audio/Synth.h"
#include "game/audio/GameCues.h"

namespace content {

namespace {

using engine::Tone;
using engine::Wave;

// Equal temperament from A4 = 440 Hz: Note(0) is A4, Note(3) the C above it.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// Semitone offsets for Note, not frequencies: kC4 = -9 gives 440 * 2^(-9/12), about 261.6 Hz.
// Adding 12 to one of them goes up an octave.
constexpr int kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kB4 = 2;
constexpr int kC5 = 3, kD5 = 5, kE5 = 7, kF5 = 8, kG5 = 10, kA5 = 12, kB5 = 14, kC6 = 15, kE6 = 19, kG6 = 22;
constexpr int kC3 = -21, kF2 = -28, kG2 = -26, kA2 = -24;

// A mallet note: the tone and a faint, faster-fading partial two octaves up.
void Mallet(std::vector<Tone>& tones, double start, int note, double seconds, float gain, float decay,
            Wave wave = Wave::Sine) {
  // 24 semitones are a factor of four, so a body at kA4 (440 Hz) gets its partial at 1760 Hz. The
  // partial has 12% of the gain, half the length and three times the decay, and stays a sine
  // whatever wave the body uses.
  Tone body{start, seconds, Note(note), 0.0f, gain, 0.006, decay, wave};
  tones.push_back(body);
  Tone shine{start, seconds * 0.5, Note(note + 24), 0.0f, gain * 0.12f, 0.004, decay * 3.0f, Wave::Sine};
  tones.push_back(shine);
}

// Levelling comes after rendering, so the gains inside a tone list only balance its tones against
// each other. How loud one cue is beside another is set by the peak passed here.
std::vector<float> Made(const std::vector<Tone>& tones, int sampleRate, float peak) {
  std::vector<float> samples = engine::Synth::Render(tones, sampleRate);
  engine::Synth::Normalize(samples, peak);
  return samples;
}

std::vector<Tone> TreeShake() {
  // Leaves: two soft bursts of darkened noise.
  return {{0.0, 0.30, 0.0f, 0.0f, 0.6f, 0.05, 8.0f, Wave::Noise, 0.88f, 7},
          {0.09, 0.26, 0.0f, 0.0f, 0.45f, 0.04, 9.0f, Wave::Noise, 0.9f, 19}};
}

// The pitch drops from 640 to 300 Hz within 0.14 s.
std::vector<Tone> FruitFall() { return {{0.0, 0.14, 640.0f, 300.0f, 0.5f, 0.006, 14.0f, Wave::Sine}}; }

// The opposite of the fall: the pitch rises, with a much fainter triangle an octave above at the
// start that is gone after 0.05 s.
std::vector<Tone> FruitStack() {
  return {{0.0, 0.09, 520.0f, 900.0f, 0.5f, 0.004, 22.0f, Wave::Sine},
          {0.0, 0.05, 1040.0f, 1500.0f, 0.08f, 0.003, 40.0f, Wave::Triangle}};
}

// A low falling thud, with a short noise burst on its first 0.06 s for the contact.
std::vector<Tone> FruitBasket() {
  return {{0.0, 0.17, 250.0f, 150.0f, 0.55f, 0.005, 16.0f, Wave::Sine},
          {0.0, 0.06, 0.0f, 0.0f, 0.35f, 0.004, 40.0f, Wave::Noise, 0.9f, 3}};
}

std::vector<Tone> JuiceMade() {
  // A pour: low rushing noise under a few rising bubbles.
  std::vector<Tone> tones{{0.0, 0.5, 0.0f, 0.0f, 0.5f, 0.06, 3.5f, Wave::Noise, 0.95f, 11}};
  // The loop below counts to six by hand, so its limit has to change together with this list.
  const float bubbles[] = {420.0f, 560.0f, 480.0f, 690.0f, 610.0f, 820.0f};
  for (int i = 0; i < 6; ++i) {
    // Each bubble climbs by half its pitch, 420 to 630 Hz for the first. They start 0.06 s apart
    // and last 0.07 s, so each slightly overlaps the next; the last ends at 0.40 s, inside the 0.5
    // s pour.
    const float f = bubbles[i];
    tones.push_back({0.03 + 0.06 * i, 0.07, f, f * 1.5f, 0.25f, 0.004, 30.0f, Wave::Sine});
  }
  return tones;
}

// The second, quieter note enters at 0.07 s while the first still rings, and both end close
// together, at 0.40 and 0.42 s.
std::vector<Tone> CupServed() {
  std::vector<Tone> tones;
  Mallet(tones, 0.0, kE6, 0.4, 0.5f, 9.0f);
  Mallet(tones, 0.07, kG6, 0.35, 0.3f, 11.0f);
  return tones;
}

std::vector<Tone> Coin() {
  // A till's clink: two bright notes, the second ringing on.
  return {{0.0, 0.07, Note(kB5 + 12), 0.0f, 0.35f, 0.003, 30.0f, Wave::Sine},
          {0.055, 0.32, Note(kE6 + 12), 0.0f, 0.5f, 0.003, 11.0f, Wave::Sine},
          {0.055, 0.12, Note(kE6 + 24), 0.0f, 0.06f, 0.003, 30.0f, Wave::Sine}};
}

std::vector<Tone> ZonePayment() { return {{0.0, 0.05, Note(kA5 + 12), 0.0f, 0.5f, 0.003, 45.0f, Wave::Sine}}; }

// Four rising notes 0.08 s apart, each 0.35 s long, so they ring over one another and the last
// ends at 0.59 s.
std::vector<Tone> Purchase() {
  std::vector<Tone> tones;
  const int steps[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i) Mallet(tones, 0.08 * i, steps[i], 0.35, 0.4f, 7.0f, Wave::Triangle);
  return tones;
}

std::vector<Tone> Refused() {
  // Two low, soft "uh-uh" notes, the second a little lower.
  return {{0.0, 0.13, Note(kC4 - 2), 0.0f, 0.5f, 0.008, 10.0f, Wave::Triangle},
          {0.15, 0.16, Note(kC4 - 3), 0.0f, 0.5f, 0.008, 10.0f, Wave::Triangle}};
}

std::vector<Tone> ZoneOpened() {
  std::vector<Tone> tones;
  const int steps[] = {kC6, kE6, kG6};
  for (int i = 0; i < 3; ++i) Mallet(tones, 0.07 * i, steps[i], 0.9, 0.4f, 4.5f);
  return tones;
}

std::vector<Tone> BridgeOpened() {
  // A quiet low tone lies under the whole run. The last mallet starts at 0.27 s and ends at 1.37
  // s, just after this tone stops at 1.3 s.
  std::vector<Tone> tones{{0.0, 1.3, Note(kC4), 0.0f, 0.35f, 0.06, 2.2f, Wave::Sine}};
  const int steps[] = {kG5, kC6, kE6, kG6};
  for (int i = 0; i < 4; ++i) Mallet(tones, 0.09 * i, steps[i], 1.1, 0.35f, 3.5f);
  return tones;
}

std::vector<Tone> Investor() {
  std::vector<Tone> tones;
  Mallet(tones, 0.0, kG5, 0.16, 0.45f, 8.0f, Wave::Triangle);
  Mallet(tones, 0.15, kC6, 0.6, 0.5f, 4.0f, Wave::Triangle);
  // A faint high tone just after the second note begins, added directly because Mallet would give
  // it a partial of its own.
  tones.push_back({0.17, 0.3, Note(kE6 + 12), 0.0f, 0.06f, 0.01, 8.0f, Wave::Sine});
  return tones;
}

std::vector<Tone> LevelComplete() {
  std::vector<Tone> tones;
  const int rise[] = {kC5, kE5, kG5};
  // The notes are 0.13 s apart but 0.22 s long, so they join up. The third ends at 0.48 s, after
  // the chord has come in at 0.42 s, which leaves no gap before it.
  for (int i = 0; i < 3; ++i) Mallet(tones, 0.13 * i, rise[i], 0.22, 0.4f, 6.0f, Wave::Triangle);
  const int chord[] = {kC5, kE5, kG5, kC6};
  for (int n : chord) Mallet(tones, 0.42, n, 1.3, 0.3f, 2.2f, Wave::Triangle);
  tones.push_back({0.42, 1.3, Note(kC3), 0.0f, 0.35f, 0.02, 2.0f, Wave::Sine});
  return tones;
}

std::vector<Tone> Tap() { return {{0.0, 0.04, 1250.0f, 950.0f, 0.5f, 0.002, 55.0f, Wave::Sine}}; }

}  // namespace

// Pairs each cue name with its finished samples. A new cue needs its name from game::cues, a tone
// list above and an entry here.
std::vector<CueSound> MakeCueSounds(int sampleRate) {
  namespace c = game::cues;
  // The last argument is the level of each cue against the others: the zone payment is lowest at
  // 0.15 and the completed level highest at 0.5.
  return {
      {c::kTreeShake, Made(TreeShake(), sampleRate, 0.35f)},
      {c::kFruitFall, Made(FruitFall(), sampleRate, 0.3f)},
      {c::kFruitStack, Made(FruitStack(), sampleRate, 0.3f)},
      {c::kFruitBasket, Made(FruitBasket(), sampleRate, 0.35f)},
      {c::kJuiceMade, Made(JuiceMade(), sampleRate, 0.3f)},
      {c::kCupServed, Made(CupServed(), sampleRate, 0.3f)},
      {c::kCoin, Made(Coin(), sampleRate, 0.28f)},
      {c::kZonePayment, Made(ZonePayment(), sampleRate, 0.15f)},
      {c::kPurchase, Made(Purchase(), sampleRate, 0.4f)},
      {c::kRefused, Made(Refused(), sampleRate, 0.3f)},
      {c::kZoneOpened, Made(ZoneOpened(), sampleRate, 0.4f)},
      {c::kBridgeOpened, Made(BridgeOpened(), sampleRate, 0.45f)},
      {c::kInvestor, Made(Investor(), sampleRate, 0.4f)},
      {c::kLevelComplete, Made(LevelComplete(), sampleRate, 0.5f)},
      {c::kTap, Made(Tap(), sampleRate, 0.2f)},
  };
}

std::vector<float> MakeMusicLoop(int sampleRate) {
  // Four bars at 100 beats a minute: C, A minor, F, G, a bass on the first and third
  // beats, soft chords after them and a mallet line on every beat.
  constexpr double kBeat = 0.6;
  // One bar of the piece as semitone offsets: line has one note for each of the four beats.
  struct Bar {
    int bass;
    int chord[3];
    int line[4];
  };
  const Bar bars[] = {{kC3, {kE4, kG4, kC5}, {kE5, kG5, kC6, kG5}},
                      {kA2, {kE4, kA4, kC5}, {kE5, kA5, kC6, kA5}},
                      {kF2, {kF4, kA4, kC5}, {kF5, kA5, kC6, kA5}},
                      {kG2, {kD4, kG4, kB4}, {kD5, kG5, kB5, kG5}}};
  std::vector<Tone> tones;
  for (int b = 0; b < 4; ++b) {
    // A bar lasts 4 * 0.6 = 2.4 s, so the third one (b = 2) starts at 4.8 s.
    const double bar = 4.0 * kBeat * b;
    // At 1.1 s a bass note ends just before the next one, which comes two beats or 1.2 s later.
    for (int beat : {0, 2}) tones.push_back({bar + beat * kBeat, 1.1, Note(bars[b].bass), 0.0f, 0.5f, 0.02, 2.5f});
    for (int beat : {1, 3})
      for (int n : bars[b].chord) Mallet(tones, bar + beat * kBeat, n, 0.5, 0.11f, 5.0f, Wave::Triangle);
    for (int beat = 0; beat < 4; ++beat) Mallet(tones, bar + beat * kBeat, bars[b].line[beat], 0.55, 0.2f, 5.0f);
    // Very quiet noise ticks every half beat, 0.3 s apart. The last field runs from 101 to 132, so
    // no two ticks in the loop share a value.
    for (int half = 0; half < 8; ++half)
      tones.push_back({bar + half * kBeat / 2.0, 0.06, 0.0f, 0.0f, 0.025f, 0.004, 45.0f, Wave::Noise, 0.3f,
                       static_cast<uint32_t>(101 + 8 * b + half)});
  }
  // The length is 16 beats, 9.6 s, and must agree with the four bars above. The last mallet notes
  // start at 9.0 s and end by 9.55 s, so no tone is longer than the loop leaves room for.
  std::vector<float> loop = engine::Synth::RenderLoop(tones, 16.0 * kBeat, sampleRate);
  // This level lies under every cue but the zone payment and the tap.
  engine::Synth::Normalize(loop, 0.22f);
  return loop;
}

}  // namespace content
