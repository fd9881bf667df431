#pragma once
// `quiver --check`: validates the scene list, every scene and every template under the
// assets folder, without starting the game.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/file_source.h"

namespace platform {

struct CheckReport {
    /// Each names its file, object, component and field.
    std::vector<std::string> errors;
    /// Things that couldn't be checked (an asset type without a loader and no such file).
    std::vector<std::string> warnings;
    std::size_t notShown = 0;  ///< problems found past the kept lines
    int scenes = 0;            ///< scene files checked
    int templates = 0;         ///< template files checked
};

/// Checks everything. `setup` may register asset loaders on the engine the check uses (the
/// modules' loaders); asset types without a loader are checked against the files present.
CheckReport checkAssets(const FileSource& files, const std::function<void(Engine&)>& setup = {});

/// Runs the check on `assets`, writes every error and warning to the log and a summary line;
/// returns the exit code: 0 when there are no errors, 1 otherwise.
/// `more` may add the errors of data files that only the program's modules can read (phrases,
/// links, animations, sprite sheets), each naming its file.
int runCheck(const std::filesystem::path& assets, const std::function<void(Engine&)>& setup = {},
             const std::function<std::vector<std::string>()>& more = {});

}  // namespace platform
