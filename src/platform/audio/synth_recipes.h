#pragma once
// The recipes behind the synthesizer's names (see synth.h). Each returns raw samples; the
// synthesizer finishes them (edges, peak level).
#include "platform/audio/synth_dsp.h"

namespace platform::synth::recipes {

Samples shot();
Samples hit();
Samples enemyHit();
Samples enemyDeath();
Samples coin();
Samples heal();
Samples powerUp();
Samples nuke();
Samples explosion();
Samples buy();
Samples trap();
Samples meteor();
Samples bossAttack();
Samples powerDown();
Samples blade();

Samples ambienceMenu();
Samples ambienceSand();
Samples ambienceDungeon();
Samples ambienceForest();

}  // namespace platform::synth::recipes
