#pragma once
// Names of scene objects that the scene builders give and others look up: the
// autopilot finds its buttons by them, and so do the tests. One spelling for all.

namespace content::names {

inline constexpr const char* kExitStoreButton = "ExitStoreButton";  // "Go outside", in the store
inline constexpr const char* kNextButton = "NextButton";            // the level-complete screen's way on
inline constexpr const char* kPlayerUpgradeButton = "PlayerUpgradeButton";
inline constexpr const char* kPlayerUpgradePanel = "PlayerUpgradePanel";
inline constexpr const char* kPlayerUpgradeWindow = "Window";            // inside the panel, shown while it is open
inline constexpr const char* kPlayerUpgradeCloseButton = "CloseButton";  // inside the player upgrade panel
inline constexpr const char* kSpeedRow = "SpeedRow";
// The HUD: its level number and coin count, and the two sets of buttons shown in and
// out of the store.
inline constexpr const char* kLevelNumber = "LevelNumber";
inline constexpr const char* kCoinAmount = "CoinAmount";
inline constexpr const char* kInStoreButtons = "InStoreButtons";
inline constexpr const char* kOutStoreButtons = "OutStoreButtons";
inline constexpr const char* kStackRow = "StackRow";
// The buy button of each row (player upgrades, furniture) and of an in-store point's panel.
inline constexpr const char* kBuyButton = "Buy";
inline constexpr const char* kPointPanelCloseButton = "Close";  // an in-store point's panel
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
inline constexpr const char* kIsland = "Island";        // the ground of each landmass
inline constexpr const char* kLevelExit = "LevelExit";  // the trigger at the end of the dock pier
// The curtains between levels: the one that opens on a level, the one that closes on its end.
inline constexpr const char* kLevelStartCurtain = "LevelStartCurtain";
inline constexpr const char* kLevelEndCurtain = "LevelEndCurtain";

}  // namespace content::names
