/*
 * Switches the game between running and paused through one call, Pause, keeping the time scale,
 * the panel and the on-screen controls in step. Losing the window's focus uses the same call.
 */
#include "level/pause_esc.h"

#include "hero/progress_keys.h"
#include "level/show_object.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void PauseEsc::declare(Declaration<PauseEsc>& d) {
    d.field("panel", &PauseEsc::panel)
        .field("JoystickMove", &PauseEsc::JoystickMove)
        .field("JoystickAttack", &PauseEsc::JoystickAttack)
        .field("ButtonkAttack", &PauseEsc::ButtonkAttack)
        .method("Pause", &PauseEsc::Pause);
}

void PauseEsc::onFirstFrame() {
    show_object::ShowObject(panel, false);
}

bool PauseEsc::isControl() const {
    return progress_keys::IsJoystickMode(engine().prefs());
}

bool PauseEsc::heroInPlay() const {
    // After the last hit point the hero is gone and the game-over panel owns the screen.
    const Object* hero = engine().findWithTag("Player");
    return hero && !hero->removalRequested();
}

void PauseEsc::onApplicationFocus(bool focused) {
    // Coming back leaves the game paused until the player resumes.
    if (!focused && !paused) Pause();
}

void PauseEsc::Pause() {
    // The hero is needed only to start a pause; a paused game can be resumed without one.
    if (!paused && !heroInPlay()) return;
    if (paused) {
        engine().setTimeScale(1);
        paused = false;
        show_object::ShowObject(panel, false);
        show_object::ShowObject(JoystickMove, true);
        // The mode is read at resume, so a choice changed during the pause takes effect, and only
        // that mode's attack control returns.
        show_object::ShowObject(isControl() ? JoystickAttack : ButtonkAttack, true);
        return;
    }
    engine().setTimeScale(0);
    paused = true;
    show_object::ShowObject(panel, true);
    show_object::ShowObject(JoystickMove, false);
    // Both are hidden, whichever mode is on.
    show_object::ShowObject(JoystickAttack, false);
    show_object::ShowObject(ButtonkAttack, false);
}

QUIVER_REGISTER_COMPONENT(PauseEsc)
