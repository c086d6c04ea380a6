#pragma once
// Parks the idle joystick where the player expects it: its base at the bottom
// centre of the screen (half the width across, a fifth of the height up), shown.

namespace engine {
class IJoystick;
struct Screen;
}  // namespace engine

namespace game {

void ShowWatermark(engine::IJoystick& joystick, const engine::Screen& screen);

}  // namespace game
