#pragma once
// Feeds a recording's input back into a world, each before the frame it was recorded
// before, through the same calls the window and the autopilot use.

#include <cstddef>

#include "app/replay/Recording.h"

namespace engine {
class World;
}

namespace app {

class InputReplayer {
 public:
  InputReplayer(engine::World& world, const Recording& recording)
      : _world(world), _recording(recording), _frameTime(static_cast<float>(recording.header.frameTime)) {}

  // Feeds the inputs recorded before the world's current frame.
  void BeforeFrame();
  // The inputs fed so far.
  size_t fed() const { return _next; }
  // What the next frame steps the world by.
  float frameTime() const { return _frameTime; }

 private:
  void Feed(const RecordedInput& input);

  engine::World& _world;
  const Recording& _recording;
  size_t _next = 0;
  float _frameTime;
};

}  // namespace app
