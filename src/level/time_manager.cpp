/*
 * Runs an arena's clock and its enemy waves side by side. onFrame counts timeLeft down and reports
 * through timeBool whether the clock is moving; the SpawnEnemy routine reads that flag between
 * waves and reports through crRunning whether it is still going. When the routine has ended,
 * onFrame starts it anew, until OpenExit stops it and removes the component.
 */
#include "level/time_manager.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

void TimeManager::declare(Declaration<TimeManager>& d) {
    d.field("timeBar", &TimeManager::timeBar)
        .field("txtExit", &TimeManager::txtExit)
        .field("objExit", &TimeManager::objExit)
        .field("startingTime", &TimeManager::startingTime, "seconds")
        .unit("s")
        .atLeast(0)
        .field("prefabRandomizer", &TimeManager::prefabRandomizer)
        .field("spawnRandomizer", &TimeManager::spawnRandomizer)
        .field("spawnWait", &TimeManager::spawnWait, "seconds")
        .field("startWait", &TimeManager::startWait, "seconds")
        .field("waveWait", &TimeManager::waveWait, "seconds")
        .field("timeLeft", &TimeManager::timeLeft, "seconds")
        .field("timeBool", &TimeManager::timeBool)
        .field("crRunning", &TimeManager::crRunning)
        .field("minRng", &TimeManager::minRng)
        .atLeast(0)
        .field("maxRng", &TimeManager::maxRng, "exclusive")
        .atLeast(1)
        .field("isMerchant", &TimeManager::isMerchant)
        .field("Merchant", &TimeManager::Merchant);
}

Object* TimeManager::hero() const {
    return engine().findWithTag("Player");
}

bool TimeManager::FuncBoolean() const {
    return engine().findWithTag("Enemy") == nullptr;
}

void TimeManager::onFirstFrame() {
    engine().setTimeScale(1);  // undoes a pause left over from the scene before
    timeBar = getComponent<UIImage>();
    timeLeft = startingTime;
    if (!crRunning) StartWaves();
}

void TimeManager::StartWaves() {
    startRoutine(SpawnEnemy());
}

void TimeManager::onFrame() {
    // While the hero is away the clock stands still and timeBool is false, so the routine ends at
    // its next check.
    if (hero() && timeLeft > 0) {
        timeLeft -= engine().time().deltaTime;
        if (timeBar && startingTime != 0) timeBar->setFillAmount(timeLeft / startingTime);
        timeBool = true;
    } else {
        timeBool = false;
    }
    // A restarted routine waits startWait first, so a returning hero gets a pause before the next
    // wave.
    if (!crRunning) StartWaves();
    if (FuncBoolean() && timeLeft <= 0) OpenExit();
}

void TimeManager::OpenExit() {
    if (txtExit) txtExit->setActive(true);
    if (objExit) objExit->setActive(true);
    if (isMerchant && Merchant) Merchant->setActive(true);
    // Gone at the end of the frame; its waves end now so none spawns in between.
    stopAllRoutines();
    engine().remove(*this);
}

Routine TimeManager::SpawnEnemy() {
    crRunning = true;
    co_await WaitSeconds{startWait};
    // Checked only between waves: a wave already begun goes on after the time is up, unless the
    // exit opens first.
    while (timeBool) {
        // The upper bound is exclusive: the defaults 9 and 15 give 9 to 14 spawns.
        const int n = Random::range(minRng, maxRng);
        for (int i = 0; i < n; ++i) {
            // Looked up anew for every spawn, as the hero may vanish mid-wave; a skipped spawn
            // still takes its spawnWait.
            if (hero() && prefabRandomizer && spawnRandomizer) {
                Object* templ = prefabRandomizer->RandomObject();
                Object* point = spawnRandomizer->RandomObject();
                if (templ && point)
                    engine().instantiate(*templ, point->transform().position(),
                                         point->transform().rotation());
            }
            co_await WaitSeconds{spawnWait};
        }
        co_await WaitSeconds{waveWait};
    }
    // Lets onFrame start the waves again.
    crRunning = false;
}

QUIVER_REGISTER_COMPONENT(TimeManager)
