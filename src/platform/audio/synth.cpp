#include "platform/audio/synth.h"

#include <algorithm>

#include "platform/audio/synth_recipes.h"

namespace platform::synth {
namespace {

struct Recipe {
    const char* name;
    Samples (*make)();
    float peak;  ///< loudest sample; frequent effects sit lower
    bool loop;
};

// Effects get soft edges (no click at start or end); loops must stay untouched to stay seamless.
constexpr Recipe kRecipes[] = {
    {"shot", recipes::shot, 0.55f, false},
    {"hit", recipes::hit, 0.7f, false},
    {"enemy_death", recipes::enemyDeath, 0.6f, false},
    {"coin", recipes::coin, 0.45f, false},
    {"heal", recipes::heal, 0.55f, false},
    {"powerup", recipes::powerUp, 0.45f, false},
    {"nuke", recipes::nuke, 0.95f, false},
    {"explosion", recipes::explosion, 0.85f, false},
    {"buy", recipes::buy, 0.5f, false},
    {"trap", recipes::trap, 0.6f, false},
    {"meteor", recipes::meteor, 0.85f, false},
    {"boss_attack", recipes::bossAttack, 0.8f, false},
    {"ambience_menu", recipes::ambienceMenu, 0.6f, true},
    {"ambience_sand", recipes::ambienceSand, 0.6f, true},
    {"ambience_dungeon", recipes::ambienceDungeon, 0.6f, true},
    {"ambience_forest", recipes::ambienceForest, 0.6f, true},
};

std::vector<std::string> namesWhere(bool loop) {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes)
        if (r.loop == loop) out.emplace_back(r.name);
    return out;
}

}  // namespace

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names = namesWhere(false);
    return names;
}

const std::vector<std::string>& ambienceNames() {
    static const std::vector<std::string> names = namesWhere(true);
    return names;
}

std::shared_ptr<const AudioClip> synthesize(std::string_view name) {
    const Recipe* recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                        [&](const Recipe& r) { return name == r.name; });
    if (recipe == std::end(kRecipes)) return nullptr;
    Samples samples = recipe->make();
    if (!recipe->loop) fadeEdges(samples, 0.001f, 0.015f);
    normalize(samples, recipe->peak);
    return std::make_shared<const AudioClip>(std::string(name), std::move(samples));
}

}  // namespace platform::synth
