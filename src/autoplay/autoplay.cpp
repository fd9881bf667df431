/*
 * Runs the bot once per frame and keeps a record of its runs. Each frame fills the shared
 * `sight_`, updates the run record from it, and only then asks the brain for controls to copy into
 * the engine's scripted input. A run is open while `inRun_` is set: the sight of a hero opens it,
 * and a Restart button or the end scene closes it.
 */
#include "autoplay/autoplay.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace autoplay {
namespace {

constexpr int kEndScene = 17;
constexpr double kStuckSeconds = 6 * 60;  ///< game time in one scene that means a dead end

std::string sceneName(const platform::Engine& engine, int index) {
    return std::to_string(index) + " \"" +
           const_cast<platform::Engine&>(engine).scenes().nameOf(index) + "\"";
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

}  // namespace

long residentKilobytes() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    const bool ok = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
    std::fclose(f);
    // The second number is resident memory in pages, and the factor takes a page as 4 kB: 2560
    // pages give 10240.
    return ok ? resident * 4 : 0;
}

void Autoplay::frame(platform::Engine& engine) {
    // The brain's click gaps are measured in unscaled time, so they do not depend on the game's
    // time scale; follow measures runs in game time.
    const double now = engine.time().unscaledTime;
    eyes_.look(engine, sight_);
    follow(engine);
    Controls c = brain_.decide(sight_, now);
    platform::ScriptedInput& input = engine.scriptedInput();
    input.active = true;
    input.move = c.move;
    input.aim = c.aim;
    input.attackDown = c.attack;
    for (std::string& name : c.clicks)
        input.events.push_back({platform::ScriptedEvent::Kind::Click, std::move(name), 0});
}

void Autoplay::release(platform::Engine& engine) {
    engine.scriptedInput() = platform::ScriptedInput{};
}

// Keeps the log informed: a run starts with a hero, goes from scene to scene, and ends in a
// game over or in the end scene.
void Autoplay::follow(const platform::Engine& engine) {
    const double game = engine.time().time;
    if (!inRun_ && sight_.hero) {
        inRun_ = true;
        ++run_;
        runSince_ = game;
        // Setting the scene here keeps the scene-change check below from also logging the starting
        // scene as reached.
        scene_ = sight_.scene;
        sceneSince_ = game;
        if (scene_ > furthest_) furthest_ = scene_;
        platform::log::info("autoplay: run " + std::to_string(run_) + " starts in scene " +
                            sceneName(engine, sight_.scene) + ", memory " +
                            std::to_string(residentKilobytes()) + " kB");
    }
    if (sight_.scene != scene_) {
        scene_ = sight_.scene;
        sceneSince_ = game;
        if (inRun_)
            platform::log::info("autoplay: run " + std::to_string(run_) + " reached scene " +
                                sceneName(engine, scene_));
        if (inRun_ && scene_ > furthest_) furthest_ = scene_;
    }
    if (!inRun_) return;
    const std::string run = "autoplay: run " + std::to_string(run_);
    if (sight_.button("Restart")) {
        inRun_ = false;
        ++runsEnded_;
        platform::log::info(run + " ended with a game over in scene " + sceneName(engine, scene_) +
                            " after " + seconds(game - runSince_));
    } else if (scene_ == kEndScene) {
        inRun_ = false;
        ++runsEnded_;
        platform::log::info(run + " reached the end after " + seconds(game - runSince_));
    } else if (!stuck_ && game - sceneSince_ > kStuckSeconds) {
        stuck_ = true;
        platform::log::warning(run + " is stuck in scene " + sceneName(engine, scene_));
    }
}

std::string Autoplay::summary(const platform::Engine& engine) const {
    std::string s =
        "autoplay: " + std::to_string(run_) + " run(s), " + std::to_string(runsEnded_) + " ended";
    // It is -1 until a first run starts, and then there is no scene to name.
    if (furthest_ >= 0) s += ", furthest scene " + sceneName(engine, furthest_);
    return s;
}

}  // namespace autoplay
