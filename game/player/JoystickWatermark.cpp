/*
 * Puts the joystick's base at half the screen's width and a fifth of its height, (540, 384) on
 * 1080 by 1920, and shows it.
 */
#include "game/player/JoystickWatermark.h"

#include "engine/core/Screen.h"
#include "engine/services/joystick/IJoystick.h"

namespace game {

void ShowWatermark(engine::IJoystick& joystick, const engine::Screen& screen) {
  joystick.SetBasePosition({0.5f * static_cast<float>(screen.width), static_cast<float>(screen.height) / 5.0f});
  joystick.SetBaseVisible(true);
}

}  // namespace game
