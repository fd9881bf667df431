// The program as a player meets it: its real frame with every module, the cost of changing
// to each shipped scene inside a running game, and start-up timed as the whole process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>

#include "app/modules.h"
#include "app/scenes.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/render_module.h"

#include "program_engine.h"

extern char** environ;

using namespace platform;

namespace {

bool program(Engine& e, bool draw, std::string& error) {
    if (!bench::startWholeProgram(e, draw, error)) return false;
    if (auto* render = e.module<RenderModule>()) render->setDrawing(draw);
    return true;
}

// Every module installed and the scene list read, no scene loaded: what a headless frame
// costs before any game object exists, drawn or not.
void ProgramFrame(benchmark::State& state, bool draw) {
    Engine e;
    std::string error;
    if (!program(e, draw, error)) return state.SkipWithError(error.c_str());
    e.frame(1.0f / 60);
    for (auto _ : state) e.frame(1.0f / 60);
    if (app::drawsEveryFrame(e) != draw) state.SkipWithError("drawing is not what the name says");
}
BENCHMARK_CAPTURE(ProgramFrame, empty_scene, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProgramFrame, empty_scene_drawn, true)->Unit(benchmark::kMicrosecond);

// Changing to a scene inside a running game: the objects and templates of its file, the
// physics bodies and the navigation bake, up to the end of its first frame. The scene was
// entered once before, as a run has met the same sheets and clips in the scenes before it;
// the first scene of a process (which makes them) is counted in start-up below.
void SceneChange(benchmark::State& state, int index) {
    Engine e;
    std::string error;
    if (!program(e, false, error)) return state.SkipWithError(error.c_str());
    Random::seed(3);
    e.loadScene(index);
    e.frame(1.0f / 60);
    for (auto _ : state) {
        e.loadScene(index);
        e.frame(1.0f / 60);
    }
    if (e.activeSceneIndex() != index) state.SkipWithError("the scene did not start");
    state.counters["objects"] = static_cast<double>(e.objectCount());
}

// The whole program, from process start to its first drawn frame and exit.
void StartUp(benchmark::State& state, std::vector<std::string> args) {
    std::vector<std::string> all = {
        QUIVER_BINARY,  "--headless",
        "--frames",     "1",
        "--screenshot", (std::filesystem::temp_directory_path() / "quiver_start.png").string(),
        "--prefs",      (std::filesystem::temp_directory_path() / "quiver_start.prefs").string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0)
            return state.SkipWithError("cannot start the program");
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the program failed");
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK_CAPTURE(StartUp, to_the_menu, {})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartUp, to_sand1, {"--scene", "2"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

// One SceneChange per scene that has a file.
const int kRegistered = [] {
    Engine e;
    std::string error;
    e.assets().setRoot(QUIVER_ASSETS);
    log::setQuietBelow(LogLevel::Error);
    if (!app::installScenes(e, error)) return 0;
    int n = 0;
    for (int i = 0; i < 18; ++i) {
        if (!e.scenes().get(i)) continue;
        benchmark::RegisterBenchmark(("SceneChange/" + std::to_string(i)).c_str(), SceneChange, i)
            ->Unit(benchmark::kMillisecond);
        ++n;
    }
    return n;
}();

}  // namespace
