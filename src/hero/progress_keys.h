#pragma once
// The saved progress: every key the game keeps in the preference store, and the progress
// reset that starts a run afresh.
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

/// The fourteen writes of the progress reset, in their order. "Control" and "Settings" keep
/// the player's choices.
void ResetProgress(platform::PreferenceStore& prefs);

/// Joystick aiming exactly when "Control" holds "true".
bool IsJoystickMode(const platform::PreferenceStore& prefs);

}  // namespace progress_keys
