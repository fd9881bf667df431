#pragma once
// The saved progress: every key the game keeps in the preference store, and the progress
// reset that starts a run afresh.
#include <string>

#include "platform/core/prefs.h"

namespace progress_keys {

inline constexpr const char* PlayerLife = "PlayerLife";                ///< integer
inline constexpr const char* PlayerCoin = "PlayerCoin";                ///< integer
inline constexpr const char* PlayerDamage = "PlayerDamage";            ///< integer
inline constexpr const char* PlayerMoveSpeed = "PlayerMoveSpeed";      ///< float, units/s
inline constexpr const char* PlayerAttackSpeed = "PlayerAttackSpeed";  ///< float, s between shots
/// Upgrade level flags: 1 = not bought yet, 0 = bought.
inline constexpr const char* Speed[3] = {"Speed1", "Speed2", "Speed3"};
inline constexpr const char* AttackSpeed[3] = {"AttackSpeed1", "AttackSpeed2", "AttackSpeed3"};
inline constexpr const char* AttackDamage[3] = {"AttackDamage1", "AttackDamage2", "AttackDamage3"};
/// Aiming mode: exactly "true" = joystick aiming; anything else = the attack button.
inline constexpr const char* Control = "Control";
/// Music volume, 0-1 (absent reads as 1).
inline constexpr const char* Settings = "Settings";
/// Sound effects volume, 0-1 (absent reads as 1): a setting of its own beside the music.
inline constexpr const char* EffectsVolume = "EffectsVolume";

/// The level a run was last in, for the main menu's Continue: the scene list index of a
/// level while a run is left mid-way, 0 (or absent) when there is none. Written on entering
/// each level of a run; every way a run ends writes 0.
inline constexpr const char* RunScene = "RunScene";
inline constexpr int kFirstLevel = 2;  ///< scene list index of the first level
inline constexpr int kLastLevel = 16;  ///< the last fight; the end scene follows it

/// The fourteen writes of the progress reset, in their order, then "RunScene" = 0: a reset
/// ends the run, so nothing is left to continue. "Control" and "Settings" keep the player's
/// choices.
void ResetProgress(platform::PreferenceStore& prefs);

/// The level of the run left mid-way, or 0 when there is none. A stored value that is not a
/// level's index counts as none; `problem` (when given) then says what the store holds.
int LeftRunScene(const platform::PreferenceStore& prefs, std::string* problem = nullptr);

/// Joystick aiming exactly when "Control" holds "true".
bool IsJoystickMode(const platform::PreferenceStore& prefs);

}  // namespace progress_keys
