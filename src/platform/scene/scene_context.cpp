/*
 * Answers whether an asset exists from a set of names built at the first question and then kept,
 * so files added later aren't noticed.
 */
#include "platform/scene/scene_context.h"

#include <filesystem>

namespace platform {

bool SceneContext::assetFileExists(const std::string& name) {
    if (!assetFiles_) {
        assetFiles_ = std::make_unique<std::set<std::string>>();
        if (files.list) {
            for (const std::string& f : files.list("", "")) {
                // "ui/icon.png" goes in as "ui/icon.png", "ui/icon", "icon.png" and "icon".
                std::filesystem::path p(f);
                assetFiles_->insert(f);
                assetFiles_->insert((p.parent_path() / p.stem()).generic_string());
                assetFiles_->insert(p.filename().string());
                assetFiles_->insert(p.stem().string());
            }
        }
    }
    return assetFiles_->count(name) > 0;
}

}  // namespace platform
