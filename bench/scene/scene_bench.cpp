// Loading a scene from its file (with its templates) up to the end of its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/clip_loader.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"
#include "platform/scene/scene_list_file.h"
#include "platform/ui/localization.h"

namespace {

using namespace platform;

// Writes a list of 18 entries in which index 0 alone names a file; entries 1 to 17 carry just
// their index. The name is pasted into the JSON as it stands, so it must hold no quote or
// backslash.
std::string sceneList(const std::string& file) {
    std::string list = R"({"scenes": [{"index": 0, "file": ")" + file + "\"}";
    for (int i = 1; i < 18; ++i) list += ", {\"index\": " + std::to_string(i) + "}";
    return list + "]}";
}

// An arena larger than any level plan: 20 enemy templates of 8 objects that each hold a
// copy of a shared effect template, 300 plain objects with references and bindings, and 60
// copies placed in the scene.
std::map<std::string, std::string> arenaFiles() {
    std::map<std::string, std::string> files;
    // The list names the scene relative to the scenes folder, while the map below keeps it under
    // "scenes/arena.json"; the two spellings have to agree.
    files["scene_list.json"] = sceneList("arena.json");
    files["templates/Effect.json"] =
        R"({"object": {"name": "Effect", "components": [{"type": "Mover", "fields": {"speed": 0}}],
            "children": [{"name": "Spark", "components": [{"type": "Tracker"}]}]}})";
    for (int t = 0; t < 20; ++t) {
        std::string name = "Enemy" + std::to_string(t);
        std::string children;
        // Each part ends with a comma, which is valid only because the Effect child is appended
        // after the last one. An enemy then counts its root, 5 parts, and the effect with its
        // spark: 8 objects. Part0 refers to itself as its peer.
        for (int c = 0; c < 5; ++c)
            children += R"({"name": "Part)" + std::to_string(c) +
                        R"(", "transform": {"position": [0.5, 0]},
                 "components": [{"type": "Tracker", "fields": {"peer": ")" +
                        name + R"(/Part0"}}]},)";
        files["templates/" + name + ".json"] = R"({"object": {"name": ")" + name +
                                               R"(", "tag": "Enemy",
            "components": [{"type": "Mover", "fields": {"speed": 1.5, "follow": ")" +
                                               name + R"(/Part1"}},
                           {"type": "Spawner", "fields": {"spawn": "Effect", "every": 30, "limit": 1}}],
            "children": [)" + children + R"({"template": "Effect"}]}})";
    }
    std::string objects;
    // Things fill rows of 20, so i = 45 stands at (5, 2). Each refers to the next one, which is
    // not yet read at that point in the file, and i = 299 wraps round to Thing0.
    for (int i = 0; i < 300; ++i) {
        std::string n = "Thing" + std::to_string(i);
        std::string peer = "Thing" + std::to_string((i + 1) % 300);
        objects += R"({"name": ")" + n + R"(", "tag": "Prop", "transform": {"position": [)" +
                   std::to_string(i % 20) + ", " + std::to_string(i / 20) +
                   R"(], "rotation": 15, "scale": 1},
            "components": [{"type": "AllKinds", "fields": {"count": 3, "speed": 2.5, "label": "prop", "tint": "#80ff80",
                "mood": "Angry", "numbers": [1, 2, 3], "table": [{"item": ")" +
                   peer + R"(", "weight": 2}],
                "other": ")" +
                   peer + R"(", "spawn": "Enemy)" + std::to_string(i % 20) + R"(",
                "onClick": [{"target": ")" +
                   n + R"(", "component": "Mover", "method": "Stop"}]}},
                {"type": "Mover", "fields": {"speed": 0}}]},)";
    }
    // With i % 20, each of the 20 enemy templates is placed three times under a name of its own,
    // E0 to E59.
    for (int i = 0; i < 60; ++i)
        objects += R"({"template": "Enemy)" + std::to_string(i % 20) + R"(", "name": "E)" +
                   std::to_string(i) + R"(", "transform": {"position": [3, 4]}},)";
    // Every object above ends with a comma, and JSON allows none before the closing bracket. The
    // loops always add objects, so the string is not empty here.
    objects.pop_back();
    files["scenes/arena.json"] = R"({"objects": [)" + objects + "]}";
    return files;
}

// Shared by both benchmarks so that they time the same steps. The active scene is checked after
// the frame, so a scene that never starts is reported as an error instead of as a very fast load.
void loadAndFirstFrame(Engine& engine, FileSource files, benchmark::State& state) {
    std::vector<std::string> errors;
    if (!installSceneList(engine, std::move(files), errors))
        state.SkipWithError("scene list is broken");
    engine.loadScene(0);
    engine.frame(1.0f / 60);
    if (engine.activeSceneIndex() != 0) state.SkipWithError("the scene did not start");
}

void BM_ArenaLoadAndFirstFrame(benchmark::State& state) {
    // Keeps lower-level log output from being timed along with the load.
    log::setQuietBelow(LogLevel::Warning);
    // The texts are built once, outside the timed loop. The engine's construction and destruction
    // and the making of the file source are inside it and count towards the result.
    auto files = arenaFiles();
    size_t objects = 0;
    for (auto _ : state) {
        Engine engine;
        loadAndFirstFrame(engine, memoryFiles(files), state);
        // Read before the engine dies at the end of the pass; the counter reports the last pass.
        objects = engine.objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["bytes"] = static_cast<double>(files["scenes/arena.json"].size());
}
BENCHMARK(BM_ArenaLoadAndFirstFrame)->Unit(benchmark::kMillisecond);

// Each scene shipped in assets/, in a new engine each time, with the asset loaders the program
// uses: its sprites, clips and phrases are loaded (or synthesized) as a first scene's are.
void BM_ShippedScene(benchmark::State& state, const std::string& file, bool loaders) {
    log::setQuietBelow(LogLevel::Error);
    FileSource disk = diskFiles(QUIVER_ASSETS);
    FileSource files = disk;
    // Only the scene list is replaced, which makes the chosen file scene 0 whatever its place in
    // the shipped list; scenes, templates and the rest still come from disk. The lambda holds its
    // own copy of the disk source, because the read function of the other copy is the one being
    // overwritten.
    files.read = [disk, file](const std::string& name, std::string& text, std::string& error) {
        // The comma operator stores the text first and then returns true.
        if (name == kSceneListFile) return text = sceneList(file), true;
        return disk.read(name, text, error);
    };
    size_t objects = 0;
    for (auto _ : state) {
        Engine engine;
        engine.assets().setRoot(QUIVER_ASSETS);
        // Loaders go in before the scene is loaded, so that they are in place when it asks for its
        // assets.
        if (loaders) {
            addRenderLoaders(engine.assets());
            addAudioLoaders(engine.assets());
            addPhraseLoader(engine.assets());
        }
        loadAndFirstFrame(engine, files, state);
        objects = engine.objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

// Registers at run time because the scenes are found by walking the folder, so a new scene file
// gets its two benchmarks without a change here.
void registerShippedScenes() {
    namespace fs = std::filesystem;
    const fs::path scenes = fs::path(QUIVER_ASSETS) / "scenes";
    std::error_code ec;
    // The error-code overloads do not throw: a missing folder gives no benchmarks, and a failure
    // on the way ends the walk with those found so far.
    for (auto it = fs::recursive_directory_iterator(scenes, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // A file at scenes/a/b.json becomes "a/b.json". The generic form has forward slashes on
        // every platform, which also suits the unescaped paste in sceneList.
        const std::string file = fs::relative(it->path(), scenes).generic_string();
        // Without loaders: the scene files alone (assets stay empty).
        for (bool loaders : {true, false})
            benchmark::RegisterBenchmark(
                ("BM_ShippedScene/" + file + (loaders ? "" : "/files_only")).c_str(),
                BM_ShippedScene, file, loaders)
                ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the shipped scenes must be registered before
// the benchmarks are run.
int main(int argc, char** argv) {
    registerShippedScenes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
