#include "platform/audio/synth.h"

#include <algorithm>

#include "platform/audio/synth_recipes.h"

namespace platform::synth {
namespace {

struct Recipe {
    const char* name;
    Samples (*make)();
    float lufs;  ///< loudness of the loudest 400 ms, as heard at volume 1
    bool loop;
};

// Levels are set by loudness, not by peak: a short click and a long rumble with the same
// peak sound nothing alike. Why each sits where it does:
constexpr Recipe kRecipes[] = {
    // The most frequent sound (several a second): clear over the ambience, never tiring.
    {"shot", recipes::shot, -24, false},
    // The hero losing a heart is the one event nobody may miss.
    {"hit", recipes::hit, -16, false},
    // An arrow striking home: the shortest tick, as light as the shot it follows.
    {"enemy_hit", recipes::enemyHit, -24, false},
    // Frequent and rewarding, but under the hero's hit.
    {"enemy_death", recipes::enemyDeath, -18, false},
    // Frequent and small: pleasant, never a chore to hear.
    {"coin", recipes::coin, -20, false},
    {"heal", recipes::heal, -18, false},
    {"powerup", recipes::powerUp, -17, false},
    // A power-up running out: a hint, softer than its start.
    {"power_down", recipes::powerDown, -21, false},
    // With every ring of the blade wheel (twice a second): as light as the shot.
    {"blade", recipes::blade, -24, false},
    // Rare and meant to shake the room, with headroom left for the rest of the mix.
    {"nuke", recipes::nuke, -12, false},
    {"explosion", recipes::explosion, -16, false},
    {"buy", recipes::buy, -17, false},
    // A warning that should read as metal, not as a blow.
    {"trap", recipes::trap, -19, false},
    // Boss attacks announce danger: just under the hero's hit.
    {"meteor", recipes::meteor, -15, false},
    {"boss_attack", recipes::bossAttack, -15, false},
    // Ambience stays under every effect, the shot included.
    {"ambience_menu", recipes::ambienceMenu, -28, true},
    {"ambience_sand", recipes::ambienceSand, -28, true},
    {"ambience_dungeon", recipes::ambienceDungeon, -28, true},
    {"ambience_forest", recipes::ambienceForest, -28, true},
};

// Sample peaks stay 1 dB under full scale so the mix keeps some room.
constexpr float kCeiling = 0.891f;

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

static const Recipe* findRecipe(std::string_view name) {
    const Recipe* recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                        [&](const Recipe& r) { return name == r.name; });
    return recipe == std::end(kRecipes) ? nullptr : recipe;
}

std::optional<float> loudnessTarget(std::string_view name) {
    const Recipe* recipe = findRecipe(name);
    if (!recipe) return std::nullopt;
    return recipe->lufs;
}

std::shared_ptr<const AudioClip> synthesize(std::string_view name) {
    const Recipe* recipe = findRecipe(name);
    if (!recipe) return nullptr;
    Samples samples = recipe->make();
    if (recipe->loop) {
        removeDc(samples);  // a constant keeps the loop seamless
    } else {
        highPass(samples, 20);
        fadeEdges(samples, 0.001f, 0.015f);
    }
    fitLoudness(samples, recipe->lufs, kCeiling);
    if (!recipe->loop) removeDcUnderEnvelope(samples, 0.001f, 0.015f);
    return std::make_shared<const AudioClip>(std::string(name), std::move(samples));
}

}  // namespace platform::synth
