#pragma once
// Where the game's assets are when no --assets is given.
#include <filesystem>

namespace app {

/// An installed program's share/quiver/assets beside its bin/ folder, else the assets this
/// program was built with (the checkout's, or the packed ones in a browser).
std::filesystem::path defaultAssetRoot();

}  // namespace app
