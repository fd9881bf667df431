#pragma once
// Sprite sheets as text: assets/sprites/<sheet>.json holds pixel art as rows of characters
// and a palette of characters to colours (see assets/sprites/README.md). The library reads a
// sheet the first time one of its sprites is asked for and keeps it. Sprite names:
//   "<sheet>/<sprite>_<i>"  frame i of a sprite
//   "<sheet>/<sprite>"      frame 0 (or the only frame)
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "platform/render/sprite.h"

namespace platform {

using SpriteFrames = std::vector<std::shared_ptr<const Sprite>>;

/// One parsed sheet: its image and its sprites' frames by sprite name.
struct SpriteSheet {
    std::shared_ptr<const Image> image;
    std::map<std::string, SpriteFrames> sprites;
};

/// Parses a sheet from its JSON. `palettes` gives named palettes' JSON by name (may be
/// empty). Null with `error` naming the sprite, frame and row at fault.
std::shared_ptr<const SpriteSheet> parseSpriteSheet(const nlohmann::json& data,
                                                    const std::string& sheetName,
                                                    const std::filesystem::path& paletteFolder,
                                                    std::string& error);

class SpriteLibrary {
  public:
    /// `folder` holds the sheets (and palettes/ below it).
    explicit SpriteLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// A single sprite by name (see above); null with `error` set if absent or broken.
    std::shared_ptr<const Sprite> sprite(const std::string& name, std::string& error);
    /// Every frame of "<sheet>/<sprite>" in order; or the one frame of "<sheet>/<sprite>_<i>".
    SpriteFrames frames(const std::string& name, std::string& error);
    /// The names of all sprites of a sheet (for listings and tests).
    std::vector<std::string> spriteNames(const std::string& sheet, std::string& error);

    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  private:
    std::shared_ptr<const SpriteSheet> sheet(const std::string& sheetName, std::string& error);

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const SpriteSheet>> sheets_;
    std::map<std::string, std::string> failed_;  // sheet name -> why, so it's read only once
};

/// Every frame of a sprite, as an asset: "<sheet>/<sprite>" gives all its frames.
struct SpriteSequence {
    SpriteFrames frames;
};
class AssetStore;
/// The frames of a sequence through the store's SpriteSequence loader; empty with `error`.
SpriteFrames spriteFramesFromStore(AssetStore& store, const std::string& name, std::string& error);

/// True for names of letters, digits, '_' and '-' only (no paths, no dots).
bool isPlainAssetName(const std::string& name);

}  // namespace platform
