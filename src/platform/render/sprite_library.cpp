/*
 * Turns the JSON text of a sheet into one strip image plus the sprites that point into it, and
 * caches the outcome by sheet name. A request enters at frames(), which splits the name at the
 * first slash and asks sheet(); that answers from sheets_ or failed_, or else reads the file and
 * calls parseSpriteSheet. Parsing takes two passes: the first checks the frames as text and adds
 * up the strip's size, the second looks characters up in the palette and writes pixels. Failures
 * travel back as false, null or an empty list, with the reason passed through `error`.
 */
#include "platform/render/sprite_library.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "nlohmann/json.hpp"

namespace platform {
namespace {
using nlohmann::json;

bool readJsonFile(const std::filesystem::path& path, json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read \"" + path.string() + "\"";
        return false;
    }
    // After the stream come: no callback, no exceptions, comments allowed. A syntax error
    // therefore yields a discarded value, tested below, instead of a throw.
    out = json::parse(in, nullptr, false, true);
    if (out.is_discarded()) {
        // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about "x" + string.
        error = '"';
        error += path.string();
        error += "\" is not valid JSON";
        return false;
    }
    return true;
}

// The -1 for a character that is not a hex digit has to be tested before the result is shifted
// into a colour.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", "#rrggbbaa" or "transparent" to 0xRRGGBBAA.
bool parseColor(const json& v, std::uint32_t& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s == "transparent") {
        out = 0;
        return true;
    }
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    std::uint32_t value = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        int d = hexDigit(s[i]);
        if (d < 0) return false;
        // Four bits per digit, so eight digits fill the 32 bits exactly and nothing is shifted
        // out.
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so they move up one byte and become opaque: "#ff8000" is read as
    // 0xff8000 and stored as 0xff8000ff. Eight digits are already in place.
    out = s.size() == 7 ? value << 8 | 0xff : value;
    return true;
}

using Palette = std::map<char, std::uint32_t>;

// Writes into `palette` as it goes, so after a failure the colours before the bad one remain.
// Callers must drop the palette on false, as buildPalette and parseSpriteSheet do by giving up.
bool addColors(const json& colors, Palette& palette, const std::string& where, std::string& error) {
    if (!colors.is_object()) {
        error = where + ": \"colors\" must be an object of one-character keys";
        return false;
    }
    for (const auto& [key, value] : colors.items()) {
        std::uint32_t c = 0;
        // The size counts bytes, so a non-ASCII character, which takes several bytes in UTF-8, is
        // refused. Pixel lookup goes byte by byte too and could not match such a key.
        if (key.size() != 1) {
            error = where + ": palette key \"" + key + "\" must be one character";
            return false;
        }
        if (!parseColor(value, c)) {
            error = where + ": colour of '" + key +
                    "' must be \"#rrggbb\", \"#rrggbbaa\" or \"transparent\"";
            return false;
        }
        palette[key[0]] = c;
    }
    return true;
}

// Fills the palette in layers, where a later layer overwrites an earlier one: the two defaults,
// the named palettes in list order, then the sheet's own "colors", which therefore win.
bool buildPalette(const json& data, const std::filesystem::path& paletteFolder, Palette& palette,
                  const std::string& where, std::string& error) {
    // Both start out transparent, but they are ordinary entries that a palette may redefine.
    palette['.'] = 0;
    palette[' '] = 0;
    // "palette": one name or a list of names; later palettes override earlier ones.
    if (data.contains("palette")) {
        const json& p = data["palette"];
        const json names = p.is_array() ? p : json::array({p});
        for (const auto& n : names) {
            // A value that is not a string becomes "", which the name check refuses, so both
            // mistakes share one message. The check has to come before the path is built: it
            // rejects '/' and '.', which could lead out of the palette folder.
            const std::string name = n.is_string() ? n.get<std::string>() : "";
            if (!isPlainAssetName(name)) {
                error = where + ": \"palette\" must name files of sprites/palettes";
                return false;
            }
            json file;
            if (!readJsonFile(paletteFolder / (name + ".json"), file, error)) {
                error = where + ": palette \"" + name + "\": " + error;
                return false;
            }
            // A palette file without "colors" falls back to an empty object, adds nothing and
            // passes.
            if (!file.is_object() || !addColors(file.value("colors", json::object()), palette,
                                                "palette \"" + name + "\"", error))
                return false;
        }
    }
    return !data.contains("colors") || addColors(data["colors"], palette, where, error);
}

// A frame still as text, one character per pixel. Once readFrame succeeds, w and h are at least 1
// and all rows are w bytes long, which the pixel loop relies on when it indexes them.
struct FrameText {
    std::vector<std::string> rows;
    int w = 0, h = 0;
};

// Carries a sprite from the first pass of parseSpriteSheet to the second, with its pivot already
// settled.
struct SpriteText {
    std::string name;
    Vec2 pivot;
    std::vector<FrameText> frames;
};

bool readFrame(const json& f, FrameText& out, const std::string& where, std::string& error) {
    if (!f.is_array() || f.empty()) {
        error = where + " must be a non-empty list of row strings";
        return false;
    }
    for (size_t r = 0; r < f.size(); ++r) {
        if (!f[r].is_string()) {
            error = where + " row " + std::to_string(r) + " is not a string";
            return false;
        }
        out.rows.push_back(f[r].get<std::string>());
        const int w = static_cast<int>(out.rows.back().size());
        if (r == 0) out.w = w;
        // Row 0 sets the width and so always matches itself; the test for 0 is what catches an
        // empty first row. Rows "ab", "ab", "a" fail at row 2: 1 wide, expected 2.
        if (w != out.w || w == 0) {
            error = where + " row " + std::to_string(r) + " is " + std::to_string(w) +
                    " wide, expected " + std::to_string(out.w);
            return false;
        }
    }
    out.h = static_cast<int>(out.rows.size());
    return true;
}

// The error messages spell out "from -4 to 4" by hand, so change them together with this limit.
constexpr double kPivotLimit = 4;

// Writes `out` only after both parts pass, so a refused pivot leaves the caller's value as it was.
bool readPivot(const json& v, Vec2& out) {
    // Fractions of the sprite: a little outside 0-1 is fine, 1e308 is a broken file.
    auto part = [](const json& p) {
        return p.is_number() && p.get<double>() >= -kPivotLimit && p.get<double>() <= kPivotLimit;
    };
    if (!v.is_array() || v.size() != 2 || !part(v[0]) || !part(v[1])) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Takes two forms: a bare list of frames, or an object with "frames" and an optional "pivot". The
// sheet's pivot applies unless the sprite gives its own.
bool readSprite(const std::string& name, const json& v, Vec2 sheetPivot, SpriteText& out,
                const std::string& where, std::string& error) {
    out.name = name;
    out.pivot = sheetPivot;
    const json* frames = &v;
    if (v.is_object()) {
        if (v.contains("pivot") && !readPivot(v["pivot"], out.pivot)) {
            error = where + ": sprite \"" + name +
                    "\": \"pivot\" must be [x, y], each from -4 to 4 (fractions of the sprite)";
            return false;
        }
        if (!v.contains("frames")) {
            error = where + ": sprite \"" + name + "\" has no \"frames\"";
            return false;
        }
        frames = &v["frames"];
    }
    // A bare value that is neither an object nor a list also ends up here.
    if (!frames->is_array() || frames->empty()) {
        error = where + ": sprite \"" + name + "\" needs a list of frames";
        return false;
    }
    for (size_t i = 0; i < frames->size(); ++i) {
        FrameText f;
        if (!readFrame((*frames)[i], f,
                       where + ": frame " + std::to_string(i) + " of \"" + name + "\"", error))
            return false;
        out.frames.push_back(std::move(f));
    }
    return true;
}
}  // namespace

bool isPlainAssetName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast is needed because isalnum is undefined for negative values other than EOF, and
    // bytes above 127 are negative where char is signed.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::shared_ptr<const SpriteSheet> parseSpriteSheet(const json& data, const std::string& sheetName,
                                                    const std::filesystem::path& paletteFolder,
                                                    std::string& error) {
    const std::string where = "sprite sheet \"" + sheetName + "\"";
    if (!data.is_object() || !data.contains("sprites") || !data["sprites"].is_object()) {
        error = where + ": needs an object \"sprites\"";
        return nullptr;
    }
    Palette palette;
    if (!buildPalette(data, paletteFolder, palette, where, error)) return nullptr;
    Vec2 pivot{0.5f, 0.5f};
    if (data.contains("pivot") && !readPivot(data["pivot"], pivot)) {
        error = where + ": \"pivot\" must be [x, y], each from -4 to 4 (fractions of the sprite)";
        return nullptr;
    }
    std::vector<SpriteText> sprites;
    int width = 0, height = 0;
    for (const auto& [name, value] : data["sprites"].items()) {
        SpriteText s;
        if (!readSprite(name, value, pivot, s, where, error)) return nullptr;
        // Widths add up while the height is the tallest frame: frames of 16x16 and 8x24 make a
        // strip of 24x24.
        for (const auto& f : s.frames) width += f.w, height = std::max(height, f.h);
        sprites.push_back(std::move(s));
    }
    // Every frame side by side in one strip: one texture per sheet.
    auto image = std::make_shared<Image>();
    image->name = sheetName;
    image->width = width;
    image->height = height;
    // Zero is transparent, so the room below shorter frames stays clear. The cast makes the
    // product a size_t rather than an int.
    image->pixels.assign(static_cast<size_t>(width) * height, 0);
    auto sheet = std::make_shared<SpriteSheet>();
    int x = 0;
    for (const auto& s : sprites) {
        SpriteFrames frames;
        for (size_t i = 0; i < s.frames.size(); ++i) {
            const FrameText& f = s.frames[i];
            for (int r = 0; r < f.h; ++r)
                for (int c = 0; c < f.w; ++c) {
                    // Uses find instead of [] because [] would quietly add a missing character as
                    // transparent.
                    auto it = palette.find(f.rows[r][c]);
                    if (it == palette.end()) {
                        error = where + ": frame " + std::to_string(i) + " of \"" + s.name +
                                "\" row " + std::to_string(r) + " uses '" +
                                std::string(1, f.rows[r][c]) + "', which is not in the palette";
                        return nullptr;
                    }
                    // `x` is the frame's left edge in the strip. With width 24, x 16, r 2 and c 3
                    // the index is 2 * 24 + 16 + 3 = 67.
                    image->pixels[static_cast<size_t>(r) * width + x + c] = it->second;
                }
            // y keeps its default of 0, since frames are aligned to the top row of the strip.
            auto sprite = std::make_shared<Sprite>();
            sprite->name = sheetName + "/" + s.name + "_" + std::to_string(i);
            sprite->x = x;
            sprite->w = f.w;
            sprite->h = f.h;
            sprite->pivot = s.pivot;
            frames.push_back(sprite);
            x += f.w;
        }
        sheet->sprites[s.name] = std::move(frames);
    }
    // Casting const away is allowed because the sprites were created non-const above. Each one
    // shares ownership of the image, so a frame kept by a caller still has its pixels after the
    // sheet is gone. This loop must run before the move below empties `image`.
    for (auto& [name, frames] : sheet->sprites)
        for (auto& f : frames) std::const_pointer_cast<Sprite>(f)->image = image;
    sheet->image = std::move(image);
    return sheet;
}

// Remembers failures as well as successes, so asking again for a broken sheet repeats the stored
// message without reading the file.
std::shared_ptr<const SpriteSheet> SpriteLibrary::sheet(const std::string& sheetName,
                                                        std::string& error) {
    if (auto it = sheets_.find(sheetName); it != sheets_.end()) return it->second;
    if (auto it = failed_.find(sheetName); it != failed_.end()) {
        error = it->second;
        return nullptr;
    }
    std::shared_ptr<const SpriteSheet> s;
    json data;
    if (!isPlainAssetName(sheetName))
        error = "\"" + sheetName + "\" is not a sprite sheet name (letters, digits, _ and - only)";
    else if (readJsonFile(folder_ / (sheetName + ".json"), data, error)) {
        // Parsing the text does not throw, but typed access to JSON values can. A throw leaves `s`
        // null, so it is recorded below like other failures.
        try {
            s = parseSpriteSheet(data, sheetName, folder_ / "palettes", error);
        } catch (const json::exception& e) {
            error = "sprite sheet \"" + sheetName + "\": " + e.what();
        }
    }
    if (!s) {
        failed_[sheetName] = error;
        return nullptr;
    }
    sheets_[sheetName] = s;
    return s;
}

// Tries the whole name before reading a number off its end, so a sprite really called "walk_2"
// wins over frame 2 of "walk".
SpriteFrames SpriteLibrary::frames(const std::string& name, std::string& error) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos) {
        error = "sprite name \"" + name + "\" must be \"sheet/sprite\" or \"sheet/sprite_N\"";
        return {};
    }
    auto s = sheet(name.substr(0, slash), error);
    if (!s) return {};
    const std::string sprite = name.substr(slash + 1);
    if (auto it = s->sprites.find(sprite); it != s->sprites.end()) return it->second;
    // "walk_2": frame 2 of "walk".
    const size_t underscore = sprite.rfind('_');
    // Accepts one to five digits: the difference counts the underscore too, so "walk_2" gives 2
    // and 6 is the most allowed. With digits only and a value of at most 99999, stoul below cannot
    // throw.
    if (underscore != std::string::npos && underscore + 1 < sprite.size() &&
        sprite.size() - underscore <= 6 &&
        sprite.find_first_not_of("0123456789", underscore + 1) == std::string::npos) {
        auto it = s->sprites.find(sprite.substr(0, underscore));
        const size_t index = std::stoul(sprite.substr(underscore + 1));
        if (it != s->sprites.end() && index < it->second.size()) return {it->second[index]};
    }
    error = "sprite sheet \"" + name.substr(0, slash) + "\" has no sprite \"" + sprite + "\"";
    return {};
}

// For a plain sprite name this is frame 0; for a numbered name the list holds just the frame asked
// for.
std::shared_ptr<const Sprite> SpriteLibrary::sprite(const std::string& name, std::string& error) {
    SpriteFrames f = frames(name, error);
    return f.empty() ? nullptr : f.front();
}

// Names come out in the map's sorted order; the list is empty when the sheet fails to load.
std::vector<std::string> SpriteLibrary::spriteNames(const std::string& sheetName,
                                                    std::string& error) {
    std::vector<std::string> names;
    if (auto s = sheet(sheetName, error))
        for (const auto& [name, frames] : s->sprites) names.push_back(name);
    return names;
}

}  // namespace platform
