#include "level/run_record.h"

#include "level/credits_roll.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void RunRecord::declare(Declaration<RunRecord>& d) {
    d.field("hero", &RunRecord::hero, "the hero whose coins are counted");
}

void RunRecord::onCreate() {
    scene = engine().activeSceneIndex();
    if (hero) lastCoins = hero->currentCoin;
}

void RunRecord::onFrame() {
    countCoins();
}

void RunRecord::onSceneLoaded(int sceneIndex) {
    // Coins picked up in the frame that left the level still count.
    countCoins();
    if (sceneIndex > scene && scene >= kFirstLevel && scene <= kLastLevel) ++cleared;
    scene = sceneIndex;
    // The end scene is made before this call: it gets the whole run, the last fight included.
    if (auto* credits = engine().findComponent<CreditsRoll>()) credits->ShowResult(cleared, earned);
}

void RunRecord::countCoins() {
    if (!hero) return;
    const int now = hero->currentCoin;
    if (now > lastCoins) earned += now - lastCoins;
    lastCoins = now;
}

QUIVER_REGISTER_COMPONENT(RunRecord)
