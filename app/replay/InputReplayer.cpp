/*
 * Walks through a recording's inputs in step with the world's frame count and hands each to the
 * engine. The recording is held by reference, so it must outlive the replayer.
 */
#include "app/replay/InputReplayer.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/joystick/FloatingJoystick.h"

namespace app {

// `_next` only moves forward, so an input is fed once. With inputs for frames 3, 3 and 5, a count
// of 3 feeds the first two and leaves the third until the count reaches 5.
void InputReplayer::BeforeFrame() {
  const uint64_t frame = _world.time().frameCount();
  const std::vector<RecordedInput>& inputs = _recording.inputs;
  while (_next < inputs.size() && inputs[_next].frame <= frame) Feed(inputs[_next++]);
}

void InputReplayer::Feed(const RecordedInput& input) {
  switch (input.kind) {
    case RecordedInput::Kind::Pointer:
      _world.system<engine::PointerInput>().Feed(input.pointer);
      break;
    case RecordedInput::Kind::Keys:
      if (auto* joystick = _world.findSystem<engine::FloatingJoystick>()) joystick->SetKeyboardAxes(input.axes);
      break;
    case RecordedInput::Kind::Focus:
      _world.SendApplicationFocus(input.on);
      break;
    case RecordedInput::Kind::Pause:
      _world.SendApplicationPause(input.on);
      break;
    case RecordedInput::Kind::Screen:
      _world.screen().width = input.width;
      _world.screen().height = input.height;
      break;
    case RecordedInput::Kind::AdClick:
      if (auto* services = _world.findSystem<engine::Services>()) services->ads().ClickAd();
      break;
    case RecordedInput::Kind::FrameTime:
      _frameTime = static_cast<float>(input.frameTime);
      break;
  }
}

}  // namespace app
