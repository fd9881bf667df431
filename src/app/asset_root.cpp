/*
 * Looks for an installed asset folder relative to the running executable, and falls back to the
 * compiled-in path if SDL gives no base path or no scene list is there.
 */
#include "app/asset_root.h"

#include <SDL.h>

#include <system_error>

namespace app {

std::filesystem::path defaultAssetRoot() {
    char* base = SDL_GetBasePath();
    if (base) {
        const std::filesystem::path installed =
            std::filesystem::path(base) / ".." / "share" / "quiver" / "assets";
        // The path above holds its own copy of the text.
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_regular_file(installed / "scene_list.json", ec))
            return installed.lexically_normal();
    }
    return QUIVER_DEFAULT_ASSETS;
}

}  // namespace app
