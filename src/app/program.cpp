/*
 * Sets up one play session and drives it frame by frame. run() checks the options, opens the
 * preferences, installs modules and scenes, asks for the start scene and passes step() and
 * finish() to runFrames as callbacks. The Session they share carries the engine, input script,
 * recorder, dumper and frame count. step() feeds input, advances one frame and says whether to go
 * on; finish() writes what the run leaves behind and picks the exit code. A refused setup returns
 * 2 before a frame is played.
 */
#include "app/program.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/asset_root.h"
#include "app/bot_driver.h"
#include "app/data_check.h"
#include "app/frame_clock.h"
#include "app/frame_loop.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/modules.h"
#include "app/scenes.h"
#include "app/state_dump.h"
#include "app/window_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/check.h"
#include "platform/scene/declaration_check.h"

namespace app {
namespace {

// Without a seed option the steady clock supplies one. The seed is logged either way, so a
// clock-seeded run can be given the same seed again; run() also passes it to the bot.
std::uint64_t seedRandom(const Options& options) {
    std::uint64_t seed = options.seed
                             ? *options.seed
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    platform::Random::seed(seed);
    platform::log::info("random seed " + std::to_string(seed));
    return seed;
}

// Move, aim and attack overwrite a state, so of two Move commands delivered before one frame only
// the last counts. Clicks, sliders, keys and mouse events are queued instead, and keep their
// order.
void deliver(platform::ScriptedInput& input, const InputCommand& c) {
    using Kind = InputCommand::Kind;
    using Event = platform::ScriptedEvent;
    input.active = true;
    switch (c.kind) {
        case Kind::Move:
            input.move = {c.x, c.y};
            break;
        case Kind::Aim:
            input.aim = {c.x, c.y};
            break;
        case Kind::Attack:
            input.attackDown = c.down;
            break;
        case Kind::Click:
            input.events.push_back({Event::Kind::Click, c.name, 0});
            break;
        case Kind::Slider:
            input.events.push_back({Event::Kind::Slider, c.name, c.x});
            break;
        case Kind::Key:
            input.events.push_back({Event::Kind::Key, c.name, 0});
            break;
        case Kind::MouseMove:
            input.events.push_back(Event::mouseMove({c.x, c.y}));
            break;
        case Kind::MouseButton:
            input.events.push_back(Event::mouseButton(c.down));
            break;
    }
}

// Asked before each frame, so a limit of 0 frames plays none and a limit of 3 stops on the fourth
// call.
bool done(const Options& o, const platform::Engine& e, long long frames) {
    if (e.quitRequested()) return true;
    if (o.frames && frames >= *o.frames) return true;
    // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999 in doubles, which must still count as 1 second.
    return o.seconds && e.time().unscaledTime >= *o.seconds - 1e-9;
}

// What the frames use, on the heap: in a browser they run after run() has returned.
struct Session {
    Options options;
    std::optional<InputScriptPlayer> script;
    InputRecorder recorder;  // outlives the engine, which is told of input until the end
    StateDumper dumper;
    platform::Engine engine;
    // Declared after the engine and so destroyed before it: its destructor removes the event watch
    // that points at the engine.
    std::optional<WindowKeys> windowKeys;
    // The clock and the bot are filled in at the end of run(); step() and finish() use them
    // without a check, so neither may be called before that.
    std::optional<FrameClock> clock;
    std::optional<BotDriver> bot;
    long long frames = 0;
    bool failed = false;
};

// One frame; false ends the run. Input is delivered before engine.frame so that this same frame
// can act on it, and the dump comes after it so that it shows the result.
bool step(Session& s) {
    platform::Engine& engine = s.engine;
    if (done(s.options, engine, s.frames) || s.bot->finished()) return false;
    s.bot->beforeFrame(engine);
    if (s.script)
        s.script->deliverUntil(engine.time().unscaledTime, [&engine](const InputCommand& c) {
            deliver(engine.scriptedInput(), c);
        });
    // The same clock reading the script was just delivered against, so recorded input carries the
    // time at which a script would have to deliver it again.
    s.recorder.setTime(engine.time().unscaledTime);
    engine.frame(s.clock->next(engine.time().targetFrameRate));
    s.dumper.afterFrame(engine);
    ++s.frames;
    // The start scene was only requested in run(); the first frame is where it must have become
    // active. A different index here means that it didn't load, and finish() then returns 2.
    if (s.frames == 1 && engine.activeSceneIndex() != s.options.scene) {
        std::fprintf(stderr, "scene %d could not start; see the errors above\n", s.options.scene);
        s.failed = true;
        return false;
    }
    return true;
}

// A failed screenshot, dump, recording or preference save sets the status to 1 but doesn't stop
// the later steps, so one bad path doesn't cost the other results.
int finish(Session& s) {
    // A scene that never started leaves nothing worth keeping: no screenshot, closing dump or
    // saved preferences.
    if (s.failed) return 2;
    platform::Engine& engine = s.engine;
    s.bot->stop(engine);
    int status = 0;
    if (!s.options.screenshot.empty() && !saveScreenshot(engine, s.options.screenshot)) status = 1;
    if (!s.dumper.finish(engine)) status = 1;
    // Detached before the recorder closes its file, so that no input is reported to a finished
    // recorder.
    engine.setInputObserver(nullptr);
    if (!s.recorder.finish()) status = 1;
    // Must come before the save below, since it puts the window size into the preferences.
    rememberWindow(engine);
    // A copy that shares its file with a running one said so when it started.
    if (engine.prefs().dirty() && !engine.prefs().readOnly() && !engine.prefs().save()) status = 1;
    platform::log::info("stopped after " + std::to_string(s.frames) + " frames");
    return status;
}

}  // namespace

// The order of setup matters: the log file is chosen before the first message, and the asset root
// and preferences are set before the modules, which read the physics layers and the window size
// from them.
int run(const Options& options) {
    if (!options.log.empty() && !platform::log::setFile(options.log)) {
        std::fprintf(stderr, "--log: cannot write \"%s\"\n", options.log.c_str());
        return 2;
    }
    // Shared, because the two frame callbacks below both own it and may outlive this call.
    auto session = std::make_shared<Session>();
    session->options = options;
    std::optional<InputScriptPlayer>& script = session->script;
    if (!options.input.empty()) {
        std::vector<std::string> errors;
        auto parsed = loadInputScript(options.input, errors);
        if (!parsed) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 2;
        }
        script.emplace(std::move(*parsed));
    }
    const std::filesystem::path assets =
        options.assets.empty() ? defaultAssetRoot() : std::filesystem::path(options.assets);
    platform::log::info("assets from " + assets.string());
    // A check run ends here: no preferences are opened and no window or start scene is set up. It
    // gets the asset loaders alone, as they need no display.
    if (options.check)
        return platform::runCheck(
            assets,
            [&assets](platform::Engine& e) {
                e.assets().setRoot(assets);
                addAssetLoaders(e.assets());
            },
            [&assets] { return checkDataFiles(assets); });
    if (options.autoplay && script) {
        std::fprintf(stderr, "--autoplay: the bot can't play along with --input\n");
        return 2;
    }
    // A component class the loader or the copies can't handle is a bug: say so at once.
    for (const std::string& problem : platform::checkAllDeclarations())
        platform::log::error(problem);
    // Seeded before modules and scenes are set up, so random draws made during setup follow the
    // seed too.
    const std::uint64_t seed = seedRandom(options);

    InputRecorder& recorder = session->recorder;
    StateDumper& dumper = session->dumper;
    platform::Engine& engine = session->engine;
    engine.assets().setRoot(assets);
    engine.prefs().open(options.prefs.empty() ? platform::PreferenceStore::defaultPath()
                                              : std::filesystem::path(options.prefs));
    // A non-empty refusal means that the preferences can't be used. The message names the option
    // only if the player gave a path.
    if (const std::string& refusal = engine.prefs().refusal(); !refusal.empty()) {
        std::fprintf(stderr, "%s: %s\n", options.prefs.empty() ? "prefs" : "--prefs",
                     refusal.c_str());
        return 2;
    }
    std::string error;
    if (!installModules(engine, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!installScenes(engine, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Can only be asked once installScenes has filled the list.
    if (!engine.scenes().has(options.scene)) {
        std::fprintf(stderr, "--scene: scene %d does not exist yet\n", options.scene);
        return 2;
    }
    if (!options.dumpState.empty() && !dumper.open(options.dumpState, options.dumpEvery, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!options.record.empty()) {
        if (!recorder.open(options.record, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        engine.setInputObserver(&recorder);
    }
    engine.loadScene(options.scene);

    // Headless runs have no window to switch, so the optional stays empty.
    if (!options.headless) session->windowKeys.emplace(engine);
    session->clock.emplace(options.headless);
    session->bot.emplace(options, seed);
    // Each callback copies the shared pointer, which keeps the session alive for as long as
    // runFrames holds either of them.
    return runFrames([session] { return step(*session); }, [session] { return finish(*session); },
                     engine.prefs().path());
}

}  // namespace app
