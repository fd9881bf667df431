/*
 * Writes the starting values of a run into the store and interprets two stored settings, the level
 * to continue and the aiming mode.
 */
#include "hero/progress_keys.h"

#include <string>

namespace progress_keys {

// Changes only the store: a live hero keeps its stats until LoadScene copies them on a scene load.
void ResetProgress(platform::PreferenceStore& prefs) {
    prefs.setInt(PlayerLife, 3);
    prefs.setInt(PlayerCoin, 0);
    prefs.setInt(PlayerDamage, 1);
    prefs.setFloat(PlayerMoveSpeed, 1.3f);
    prefs.setFloat(PlayerAttackSpeed, 0.5f);
    for (const char* key : Speed) prefs.setInt(key, 1);
    for (const char* key : AttackSpeed) prefs.setInt(key, 1);
    for (const char* key : AttackDamage) prefs.setInt(key, 1);
    prefs.setInt(RunScene, 0);
}

int LeftRunScene(const platform::PreferenceStore& prefs, std::string* problem) {
    const int scene = prefs.getInt(RunScene, 0);
    // 0 is a valid answer and reports no problem; 1 or 17 also yields 0 but fills `problem`, which
    // is otherwise left untouched.
    if (scene == 0 || (scene >= kFirstLevel && scene <= kLastLevel)) return scene;
    if (problem)
        *problem = "\"" + std::string(RunScene) + "\" holds " + std::to_string(scene) +
                   ", not the index of a level (" + std::to_string(kFirstLevel) + "-" +
                   std::to_string(kLastLevel) + ")";
    return 0;
}

bool IsJoystickMode(const platform::PreferenceStore& prefs) {
    return prefs.getString(Control, "") == "true";
}

}  // namespace progress_keys
