/*
 * Drives the scene code with one string of arbitrary bytes in three stages: the asset check, the
 * scene list reader alone, and an engine that loads the scene and runs three frames. The first and
 * last stages share one set of in-memory files, where the input sits beside small fixed files it
 * can name. The errors of the first two stages are dropped and do not stop the next. Nothing is
 * returned, so a finding shows as a crash or a hang, not as a failed result.
 */
#include "scene_fuzz_target.h"

#include <map>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/check.h"
#include "platform/scene/scene_list_file.h"
#include "platform/scene/test_components.h"

namespace scenefuzz {

namespace {

using namespace platform;

// The input plays each of these files; the fixed ones give it things to refer to.
std::map<std::string, std::string> filesFor(const std::string& input) {
    // This list is always well formed, whatever the input, so the last stage gets as far as the
    // scene itself.
    std::string list = R"({"scenes": [{"index": 0, "file": "fuzz.json"})";
    for (int i = 1; i < 18; ++i) list += ", {\"index\": " + std::to_string(i) + "}";
    list += "]}";
    return {
        {"scene_list.json", list},
        {"physics_layers.json", R"({"layers": ["Default", "Player", "Enemy"]})"},
        {"scenes/fuzz.json", input},
        {"templates/Self.json", input},
        {"templates/Coin.json",
         R"({"object": {"name": "Coin", "tag": "Coin", "components": [{"type": "Mover", "fields": {"speed": 2}}],
             "children": [{"name": "Shine"}]}})"},
        {"templates/Box.json",
         R"({"object": {"name": "Box", "children": [{"template": "Coin"}]}})"},
        {"sprites/hero.png", ""},
    };
}

void addLoaders(Engine& engine) {
    // The test components' Note asset: "good" loads, anything else fails to.
    using scenetest::Note;
    engine.assets().addLoader<Note>(
        [](const std::string& name, std::string& error) -> std::shared_ptr<const Note> {
            if (name == "good") return std::make_shared<Note>();
            error = "no such note";
            return nullptr;
        });
}

}  // namespace

void runInput(const std::uint8_t* data, std::size_t size) {
    // Built from pointer and length, so zero bytes inside the input are kept.
    const std::string input(reinterpret_cast<const char*>(data), size);
    auto files = filesFor(input);

    checkAssets(memoryFiles(files), [](Engine& e) { addLoaders(e); });

    // Here the input stands in for the list itself, the one file that filesFor keeps fixed.
    std::map<std::string, std::string> listOnly{{"scene_list.json", input}};
    LoadErrors listErrors;
    std::vector<SceneListEntry> entries;
    readSceneList(memoryFiles(listOnly), entries, listErrors);

    // A new engine per input keeps one input's objects from affecting the next, so a finding can
    // be repeated from its input alone.
    Engine engine;
    addLoaders(engine);
    std::vector<std::string> errors;
    if (!installSceneList(engine, memoryFiles(files), errors)) return;
    engine.loadScene(0);
    for (int i = 0; i < 3; ++i) engine.frame(0.02f);
}

}  // namespace scenefuzz

#ifdef QUIVER_FUZZ_MAIN
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::log::setQuietBelow(static_cast<platform::LogLevel>(99));  // errors are expected
    return 0;
}

// Called over and over in one process; 0 tells libFuzzer that the input was handled normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    scenefuzz::runInput(data, size);
    return 0;
}
#endif
