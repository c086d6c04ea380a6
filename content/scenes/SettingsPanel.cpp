/*
 * Builds the settings window, the button that opens it and the controls inside, then wires them to
 * their controllers. Presses on the switches and movements of the slider go to the
 * game::SettingsPanel component, which also holds the widgets it works with. Opening runs from the
 * gear button's SettingsButton to an OpenWindow component, and the back button closes the window
 * through that same OpenWindow. The window is built active and switched off once its contents are
 * wired.
 */
#include "content/scenes/SettingsPanel.h"

#include "content/ObjectNames.h"
#include "content/parts/HudWindow.h"
#include "content/parts/UiParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/OpenWindow.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/SliderDrag.h"

namespace content {

namespace {

const engine::Color kPanel = engine::Color::FromBytes(255, 248, 230);
const engine::Color kInk = engine::Color::FromBytes(70, 48, 30);
const engine::Color kRow = engine::Color::FromBytes(240, 226, 196);

// A row with its caption on the left and a switch on the right.
engine::Button& AddSwitchRow(engine::World& world, engine::Transform& window, const char* name, const char* caption,
                             float y) {
  engine::RectTransform& row = AddRect(world, name, window, {0.5f, 0.5f}, {0.0f, y}, {760.0f, 150.0f});
  AddImage(row, kRow);
  AddLabel(AddRect(world, "Caption", row.transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {360.0f, 90.0f}),
           engine::TextAlignment::Left, 60.0f, caption, kInk);
  // Both switches carry the same object name, so a search by name has to start from the row, whose
  // name differs.
  engine::Button& button = AddTextButton(world, names::kSettingsSwitch, row.transform(), {1.0f, 0.5f}, {-30.0f, 0.0f},
                                         {240.0f, 110.0f}, engine::Color::white(), "ON");
  return button;
}

}  // namespace

game::SettingsPanel& BuildSettingsPanel(engine::World& world, engine::Transform& parent) {
  // Between the player upgrades' opener on the left and the furniture shop's in the store on the right.
  engine::Button& open = AddTextButton(world, names::kSettingsButton, parent, {0.5f, 1.0f}, {0.0f, -190.0f},
                                       {130.0f, 130.0f}, engine::Color::FromBytes(96, 125, 139), "\xE2\x9A\x99");
  CaptionOf(open).fontSize = 84.0f;

  const HudWindow panel = AddHudWindow(world, names::kSettingsPanel, "Window", parent, {860.0f, 960.0f}, kPanel);
  engine::Transform& w = panel.window->transform();
  AddLabel(AddRect(world, "Title", w, {0.5f, 1.0f}, {0.0f, -40.0f}, {780.0f, 110.0f}), engine::TextAlignment::Center,
           72.0f, "SETTINGS", kInk);
  // The rows are stacked with gaps of 20: sound spans y 305 to 155, music 135 to -15, and the
  // taller volume row -35 to -265. Resizing one means shifting those below it.
  engine::Button& sound = AddSwitchRow(world, w, names::kSoundRow, "SOUND", 230.0f);
  engine::Button& music = AddSwitchRow(world, w, names::kMusicRow, "MUSIC", 60.0f);

  engine::RectTransform& volumeRow =
      AddRect(world, names::kVolumeRow, w, {0.5f, 0.5f}, {0.0f, -150.0f}, {760.0f, 230.0f});
  AddImage(volumeRow, kRow);
  engine::Transform& v = volumeRow.transform();
  AddLabel(AddRect(world, "Caption", v, {0.0f, 1.0f}, {40.0f, -20.0f}, {360.0f, 90.0f}), engine::TextAlignment::Left,
           60.0f, "VOLUME", kInk);
  // Empty here; the controller receives it as volumeText.
  engine::Label& percent = AddLabel(AddRect(world, "Percent", v, {1.0f, 1.0f}, {-40.0f, -20.0f}, {240.0f, 90.0f}),
                                    engine::TextAlignment::Right, 60.0f, "", kInk);
  engine::RectTransform& track = AddRect(world, names::kVolumeSlider, v, {0.5f, 0.0f}, {0.0f, 35.0f}, {680.0f, 70.0f});
  // The track is told to take presses, because the slider and the drag component on it are what
  // the finger works.
  AddImage(track, engine::Color::FromBytes(150, 120, 96), true);
  engine::RectTransform& fill = AddStretchedRect(world, "Fill", track.transform());
  AddImage(fill, engine::Color::FromBytes(255, 152, 0));
  // The knob rides on the fill's end.
  engine::RectTransform& knob = AddRect(world, "Knob", fill.transform(), {1.0f, 0.5f}, {28.0f, 0.0f}, {56.0f, 110.0f});
  // The offset of 28 is half the knob's width of 56, which centres it on that end.
  AddImage(knob, engine::Color::FromBytes(255, 255, 255));
  auto& slider = track.sceneObject().AddComponent<engine::Slider>();
  // The slider sizes the fill to its value, and the knob moves along as the fill's child.
  slider.SetFillRect(&fill);
  auto& drag = track.sceneObject().AddComponent<game::SliderDrag>();
  drag.slider = &slider;

  engine::Button& back = AddTextButton(world, names::kSettingsBackButton, w, {0.5f, 0.0f}, {0.0f, 50.0f},
                                       {400.0f, 120.0f}, engine::Color::FromBytes(150, 120, 96), "BACK");

  // On the holder, outside the window object that is switched off below.
  auto& controller = panel.holder->sceneObject().AddComponent<game::SettingsPanel>();
  controller.soundButton = &sound;
  controller.musicButton = &music;
  controller.volumeSlider = &slider;
  controller.volumeText = &percent;
  // The captured references name components owned by the world, not locals, so they stay valid
  // after this function returns, for as long as those objects exist.
  sound.onClick.AddListener([&controller] { controller.ToggleSound(); });
  music.onClick.AddListener([&controller] { controller.ToggleMusic(); });
  // Volume is handled in two stages: each change of the slider goes to PreviewVolume, and only
  // letting go of it calls KeepVolume. Joining the two would run the keeping step for every value
  // passed during a drag.
  slider.onValueChanged.AddListener([&controller](float value) { controller.PreviewVolume(value); });
  drag.onReleased.AddListener([&controller](float value) { controller.KeepVolume(value); });

  // Hides only the window; the holder is left as it is.
  panel.window->sceneObject().SetActive(false);
  // Sits on the opener button, which lies outside the window, so it does not get switched off
  // together with what it opens.
  auto& opener = open.sceneObject().AddComponent<game::OpenWindow>();
  opener.windowToOpen = &panel.window->sceneObject();
  opener.tweenDuration = 0.25f;
  auto& settings = open.sceneObject().AddComponent<game::SettingsButton>();
  settings.settingsWindow = &opener;
  open.onClick.AddListener([&settings] { settings.OpenSettings(); });
  back.onClick.AddListener([&opener] { opener.CloseTheWindow(); });
  return controller;
}

}  // namespace content
