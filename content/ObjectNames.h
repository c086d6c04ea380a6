#pragma once
// Names of scene objects that the scene builders give and others look up: the
// autopilot finds its buttons by them, and so do the tests. One spelling for all.

namespace content::names {

inline constexpr const char* kExitStoreButton = "ExitStoreButton";  // "Go outside", in the store
inline constexpr const char* kNextButton = "NextButton";            // the level-complete screen's way on
inline constexpr const char* kPlayerUpgradeButton = "PlayerUpgradeButton";
inline constexpr const char* kPlayerUpgradePanel = "PlayerUpgradePanel";
inline constexpr const char* kPlayerUpgradeCloseButton = "CloseButton";  // inside the player upgrade panel
inline constexpr const char* kSpeedRow = "SpeedRow";
inline constexpr const char* kStackRow = "StackRow";
inline constexpr const char* kFurnitureShopButton = "FurnitureShopButton";
inline constexpr const char* kFurnitureShop = "FurnitureShop";
inline constexpr const char* kFurnitureCloseButton = "FurnitureCloseButton";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kSettingsBackButton = "SettingsBackButton";
inline constexpr const char* kSoundRow = "SoundRow";
inline constexpr const char* kMusicRow = "MusicRow";
inline constexpr const char* kSettingsSwitch = "Switch";  // the on-off button of the sound and music rows
inline constexpr const char* kVolumeRow = "VolumeRow";
inline constexpr const char* kVolumeSlider = "VolumeSlider";
inline constexpr const char* kInvestorTakeButton = "SureButton";
inline constexpr const char* kInvestorDeclineButton = "CancelButton";

}  // namespace content::names
