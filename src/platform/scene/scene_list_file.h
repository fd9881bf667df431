#pragma once
// The scene list as data: assets/scene_list.json.
//   {"scenes": [{"index": 0, "name": "MainMenu", "file": "main_menu.json"},
//               {"index": 1, "name": "HowToPlay"}, ...]}
// Every index 0-17 is listed once; an entry without "file" is a scene that doesn't exist
// yet. Files are relative to assets/scenes/.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/file_source.h"
#include "platform/scene/load_errors.h"

namespace platform {

struct SceneListEntry {
    int index = 0;
    std::string name;
    std::string file;  ///< relative to the assets folder ("scenes/level1.json"); empty: missing
};

constexpr const char* kSceneListFile = "scene_list.json";
constexpr int kSceneCount = 18;  ///< indices the game uses: 0-17
constexpr int kMaxSceneIndex = 63;

/// Reads the scene list. False, with every problem in `errors`, if it is broken.
bool readSceneList(const FileSource& files, std::vector<SceneListEntry>& out, LoadErrors& errors);

/// Fills engine.scenes() from the scene list under `assets`. A listed scene is read, checked
/// and built when it is loaded (a scene with errors logs them all and doesn't start); a
/// template is read once, when first needed, and kept. Sets the asset store's root if unset.
/// False, with every problem in `errors`, if the list itself is broken (nothing installed).
bool installSceneList(Engine& engine, const std::filesystem::path& assets,
                      std::vector<std::string>& errors);
/// The same over any file source (tests).
bool installSceneList(Engine& engine, FileSource files, std::vector<std::string>& errors);

}  // namespace platform
