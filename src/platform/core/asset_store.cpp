/*
 * Answers a request from the cache, or has the loader registered for the type make the asset and
 * keeps the result under type and name.
 */
#include "platform/core/asset_store.h"

#include "platform/core/class_info.h"

namespace platform {

std::shared_ptr<const void> AssetStore::get(std::type_index type, const std::string& name,
                                            std::string& error) {
    auto key = std::make_pair(type, name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        error = "no loader for assets of this kind";
        return nullptr;
    }
    auto asset = loader->second(name, error);
    // Failures aren't kept, so the next request tries again.
    if (asset) cache_.emplace(key, asset);
    return asset;
}

}  // namespace platform
