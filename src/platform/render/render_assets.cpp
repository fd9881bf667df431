// The asset loaders of drawing and animation: sprites and sequences from sprite sheets,
// animator controllers from assets/animations.
#include <fstream>

#include "nlohmann/json.hpp"
#include "platform/core/asset_store.h"
#include "platform/render/animator_controller.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_library.h"

namespace platform {

SpriteFrames spriteFramesFromStore(AssetStore& store, const std::string& name, std::string& error) {
    auto seq = store.get<SpriteSequence>(name, error);
    return seq ? seq->frames : SpriteFrames{};
}

namespace {
std::shared_ptr<const AnimatorController> loadController(AssetStore& store, const std::string& name,
                                                         std::string& error) {
    if (!isPlainAssetName(name)) {
        error =
            "\"" + name + "\" is not an animation controller name (letters, digits, _ and - only)";
        return nullptr;
    }
    const auto path = store.root() / "animations" / (name + ".json");
    std::ifstream in(path);
    if (!in) {
        error = "cannot read animation controller \"" + path.string() + "\"";
        return nullptr;
    }
    auto data = nlohmann::json::parse(in, nullptr, false, true);
    if (data.is_discarded()) {
        // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about "x" + string.
        error = '"';
        error += path.string();
        error += "\" is not valid JSON";
        return nullptr;
    }
    try {
        return AnimatorController::fromJson(data, name, store, error);
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind somewhere (a number where a flag belongs, say).
        error = "animation controller \"" + name + "\": " + e.what();
        return nullptr;
    }
}
}  // namespace

void addRenderLoaders(AssetStore& store) {
    // One library for both kinds, so a sheet is read once. The folder is looked up at load
    // time: the store's root may be set after the loaders are added.
    auto library = std::make_shared<SpriteLibrary>(store.root() / "sprites");
    store.addLoader<Sprite>([library, &store](const std::string& name, std::string& error) {
        library->setFolder(store.root() / "sprites");
        return library->sprite(name, error);
    });
    store.addLoader<SpriteSequence>(
        [library, &store](const std::string& name,
                          std::string& error) -> std::shared_ptr<const SpriteSequence> {
            library->setFolder(store.root() / "sprites");
            auto frames = library->frames(name, error);
            if (frames.empty()) return nullptr;
            return std::make_shared<SpriteSequence>(SpriteSequence{std::move(frames)});
        });
    store.addLoader<AnimatorController>([&store](const std::string& name, std::string& error) {
        return loadController(store, name, error);
    });
}

}  // namespace platform
