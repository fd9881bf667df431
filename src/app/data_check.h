#pragma once
// The part of `quiver --check` that reads the data files besides scenes and templates, each
// with the reader the game itself uses: the phrase files of every language, the menu's links,
// every animation controller and every sprite sheet (used by a scene or not).
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// One line per problem, each naming its file.
std::vector<std::string> checkDataFiles(const std::filesystem::path& assets);

}  // namespace app
