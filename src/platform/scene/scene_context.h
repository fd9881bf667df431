#pragma once
// What reading any scene or template file needs besides the file itself.
#include <memory>
#include <set>
#include <string>

#include "platform/core/asset_store.h"
#include "platform/scene/file_source.h"
#include "platform/scene/layer_names.h"

namespace platform {

class TemplateLibrary;

struct SceneContext {
    FileSource files;
    /// Loaders for asset fields. Null, or no loader for a type: see checkAssetFiles.
    AssetStore* assets = nullptr;
    LayerNames layers;
    TemplateLibrary* templates = nullptr;
    /// For an asset type without a loader (a check without the modules): accept a name when
    /// a file of that name exists under the assets folder, and only warn when none does.
    /// When false, such assets stay empty with a warning.
    bool checkAssetFiles = false;

    /// Whether some file under the assets folder is called `name` (with or without its
    /// extension, with or without its folders).
    bool assetFileExists(const std::string& name);

  private:
    std::unique_ptr<std::set<std::string>> assetFiles_;
};

}  // namespace platform
