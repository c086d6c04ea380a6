// Tween steps: 1,000 out-quad float tweens stepped one frame through the tween
// manager, each writing its value into an array through a std::function setter, next
// to (1) the least the same step can cost: a plain loop that advances each tween's
// clock, eases and writes through the same kind of setter (at most 3x), and (2) a
// plain tweening library, tweeny, stepped in a loop (at most 1.0x).

#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <functional>
#include <vector>

#include "SideBySide.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kTweens = 1000;
// Long enough that no tween ends while the benchmark runs.
constexpr float kSeconds = 1.0e6f;

void BM_OurFloatTweens(benchmark::State& state) {
  World world(1);
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Tweens::WorldValueTo(
        world, [v] { return *v; }, [v](float x) { *v = x; }, 100.0f + static_cast<float>(i), kSeconds)
        .SetEase(Ease::OutQuad);
  }
  TweenManager& tweens = world.system<TweenManager>();
  tweens.Advance(kDt);
  for (auto _ : state) {
    tweens.Advance(kDt);
    benchmark::DoNotOptimize(values.data());
  }
}

void BM_TweenyFloatTweens(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  constexpr uint32_t kMilliseconds = 1000000000u;  // tweeny counts whole milliseconds
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(
        tweeny::from(0.0f).to(100.0f + static_cast<float>(i)).during(kMilliseconds).via(tweeny::easing::quadraticOut));
  const auto frameMs = static_cast<int32_t>(kDt * 1000.0f);
  for (auto _ : state) {
    for (size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(frameMs);
    benchmark::DoNotOptimize(values.data());
  }
}

// The floor: what a tween step cannot do without, written as plainly as possible.
// Each tween's clock moves on by the frame, its progress is eased out-quad, and the
// value between start and end goes out through a std::function setter, as ours does.
struct PlainTween {
  float start = 0.0f;
  float end = 0.0f;
  double elapsed = 0.0;
  double duration = 0.0;
  std::function<void(float)> setter;
};

void BM_PlainFloatTweens(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<PlainTween> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    tweens.push_back({0.0f, 100.0f + static_cast<float>(i), 0.0, kSeconds, [v](float x) { *v = x; }});
  }
  for (auto _ : state) {
    for (PlainTween& t : tweens) {
      t.elapsed += kDt;
      const float p = static_cast<float>(t.elapsed / t.duration);
      const float eased = p * (2.0f - p);
      t.setter(t.start + (t.end - t.start) * eased);
    }
    benchmark::DoNotOptimize(values.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::AddPair("1,000 out-quad tweens, plain loop", BM_OurFloatTweens, BM_PlainFloatTweens, {.maxRatio = 3.0});
  bench::AddPair("1,000 out-quad tweens, tweeny", BM_OurFloatTweens, BM_TweenyFloatTweens, {.maxRatio = 1.0});
  return bench::SideBySideMain(argc, argv);
}
