/*
 * Picks the scene that follows a level, removes enemies while there is no hero, and carries an
 * object to a target point. The three components share no state; each is driven by its own engine
 * callbacks.
 */
#include "level/level_exits.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider2d.h"

using namespace platform;

int GoNext::NextScene(const SceneList& scenes, int from) {
    const int wanted = from + 1;
    // With 6 scenes and an exit from 2, a missing 3 leads to 4; if 3, 4 and 5 are all missing,
    // next reaches 6 and wraps to 0.
    int next = wanted;
    while (next < scenes.size() && !scenes.has(next)) ++next;
    if (next >= scenes.size()) next = 0;
    if (next != wanted)
        log::warning("scene " + std::to_string(wanted) + " \"" + scenes.nameOf(wanted) +
                     "\" is not made yet; going on to scene " + std::to_string(next) + " \"" +
                     scenes.nameOf(next) + "\"");
    return next;
}

void GoNext::onTriggerBegin(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    engine().loadScene(NextScene(engine().scenes(), engine().activeSceneIndex()));
}

void FPSManager::onFirstFrame() {
    engine().setTargetFrameRate(60);
}

void FPSManager::onFrame() {
    // Runs every frame, so enemies that appear while the hero is away are removed as well.
    if (engine().findWithTag("Player")) return;
    removed.clear();
    engine().forEachWithTag("Enemy", [this](Object& enemy) {
        removed.emplace_back(enemy);
        engine().remove(enemy);
    });
}

void MoveCredits::declare(Declaration<MoveCredits>& d) {
    d.field("_targetPoint", &MoveCredits::_targetPoint)
        .field("_speed", &MoveCredits::_speed, "units per second");
}

void MoveCredits::onPhysicsStep() {
    const Vec3 at = transform().position();
    const Vec3 toTarget = _targetPoint - at;
    const float step = _speed * engine().time().deltaTime;
    const float left = toTarget.length();
    // Snaps to the target when less than a step is left, so it can't overshoot; the zero test
    // keeps the division below from dividing by 0.
    transform().setPosition(left <= step || left == 0 ? _targetPoint : at + toTarget / left * step);
}

QUIVER_REGISTER_COMPONENT(GoNext)
QUIVER_REGISTER_COMPONENT(FPSManager)
QUIVER_REGISTER_COMPONENT(MoveCredits)
