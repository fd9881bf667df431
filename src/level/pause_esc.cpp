#include "level/pause_esc.h"

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void PauseEsc::declare(Declaration<PauseEsc>& d) {
    d.field("panel", &PauseEsc::panel)
        .field("JoystickMove", &PauseEsc::JoystickMove)
        .field("JoystickAttack", &PauseEsc::JoystickAttack)
        .field("ButtonkAttack", &PauseEsc::ButtonkAttack)
        .method("Pause", &PauseEsc::Pause);
}

void PauseEsc::onFirstFrame() { show(panel, false); }

bool PauseEsc::isControl() const { return ProgressKeys::IsJoystickMode(engine().prefs()); }

void PauseEsc::Pause() {
    if (paused) {
        engine().setTimeScale(1);
        paused = false;
        show(panel, false);
        show(JoystickMove, true);
        show(isControl() ? JoystickAttack : ButtonkAttack, true);
        return;
    }
    engine().setTimeScale(0);
    paused = true;
    show(panel, true);
    show(JoystickMove, false);
    show(JoystickAttack, false);
    show(ButtonkAttack, false);
}

QUIVER_REGISTER_COMPONENT(PauseEsc)
