#include "app/data_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/modules.h"
#include "level/links.h"
#include "platform/core/asset_store.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/file_source.h"
#include "platform/ui/localization.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The JSON files of one folder, by name without extension.
std::vector<std::string> stems(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool readSmall(const fs::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "missing, or not a regular file";
        return false;
    }
    if (fs::file_size(file, ec) > platform::kMaxDataFileBytes) {
        error = "larger than " + std::to_string(platform::kMaxDataFileBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

void checkPhrases(const fs::path& assets, std::vector<std::string>& out) {
    for (const std::string& code : platform::Localization::languages()) {
        const std::string name = "phrases/" + code + ".json";
        std::string text, error;
        if (!readSmall(assets / name, text, error) || !platform::parsePhraseTable(text, error))
            out.push_back(name + ": " + error);
    }
}

void checkLinks(const fs::path& assets, std::vector<std::string>& out) {
    for (const char* link : {"YouTube", "VK", "Twitter"}) {
        std::string error;
        if (!LinkAddress(assets, link, error)) out.push_back("settings/links.json: " + error);
    }
}

}  // namespace

std::vector<std::string> checkDataFiles(const fs::path& assets) {
    std::vector<std::string> out;
    checkPhrases(assets, out);
    checkLinks(assets, out);
    for (const char* folder : {"animations", "sprites"}) {
        for (const std::string& stem : stems(assets / folder)) {
            const std::string name = std::string(folder) + "/" + stem + ".json";
            std::string text, error;
            if (!readSmall(assets / name, text, error)) out.push_back(name + ": " + error);
        }
    }
    platform::AssetStore store;
    store.setRoot(assets);
    addAssetLoaders(store);
    for (const std::string& stem : stems(assets / "animations")) {
        std::string error;
        if (!store.get<platform::AnimatorController>(stem, error))
            out.push_back("animations/" + stem + ".json: " + error);
    }
    platform::SpriteLibrary sprites(assets / "sprites");
    for (const std::string& stem : stems(assets / "sprites")) {
        std::string error;
        if (sprites.spriteNames(stem, error).empty())
            out.push_back("sprites/" + stem + ".json: " + (error.empty() ? "no sprites" : error));
    }
    return out;
}

}  // namespace app
