#include "hero/progress_keys.h"

namespace progress_keys {

void ResetProgress(platform::PreferenceStore& prefs) {
    prefs.setInt(PlayerLife, 3);
    prefs.setInt(PlayerCoin, 0);
    prefs.setInt(PlayerDamage, 1);
    prefs.setFloat(PlayerMoveSpeed, 1.3f);
    prefs.setFloat(PlayerAttackSpeed, 0.5f);
    for (const char* key : Speed) prefs.setInt(key, 1);
    for (const char* key : AttackSpeed) prefs.setInt(key, 1);
    for (const char* key : AttackDamage) prefs.setInt(key, 1);
}

bool IsJoystickMode(const platform::PreferenceStore& prefs) {
    return prefs.getString(Control, "") == "true";
}

}  // namespace progress_keys
