/*
 * Loads the scene list from the engine's asset root and folds the reported problems into one error
 * string for the caller to print.
 */
#include "app/scenes.h"

#include "platform/scene/scene_list_file.h"

namespace app {

bool installScenes(platform::Engine& engine, std::string& error) {
    std::vector<std::string> errors;
    if (platform::installSceneList(engine, engine.assets().root(), errors)) return true;
    // Errors are joined with line breaks and no trailing one, so three errors give three lines;
    // the fixed text covers a failure that reported none.
    error = errors.empty() ? "the scene list can't be read" : errors.front();
    for (size_t i = 1; i < errors.size(); ++i) error += "\n" + errors[i];
    return false;
}

}  // namespace app
