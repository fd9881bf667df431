/*
 * Holds one 32-bit mask per layer saying which layers it collides with, plus the layer names, and
 * builds such a table from JSON text. The masks are symmetric: setCollide writes both directions
 * of a pair, and parse goes through it as well. parse reads the names before the ignore pairs,
 * which may refer to them, and hands out its table only when the whole text has passed.
 */
#include "platform/physics/layer_table.h"

#include <nlohmann/json.hpp>

namespace platform {

LayerTable::LayerTable() {
    masks_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
}

bool LayerTable::collide(int a, int b) const {
    return valid(a) && valid(b) && ((masks_[a] >> b) & 1u) != 0;
}

bool LayerTable::setCollide(int a, int b, bool collide) {
    // Asking for the state already in place returns false, which lets a caller skip the work that
    // follows a change.
    if (!valid(a) || !valid(b) || this->collide(a, b) == collide) return false;
    if (collide) {
        // For layers 8 and 10 this sets bit 10 in mask 8 and bit 8 in mask 10. A layer paired with
        // itself sets the same bit twice.
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
    return true;
}

int LayerTable::index(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would match the first of those.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& LayerTable::name(int layer) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return valid(layer) ? names_[layer] : none;
}

namespace {

using nlohmann::json;

bool readNames(const json& layers, std::array<std::string, 32>& names, std::string& error) {
    if (!layers.is_object()) {
        error = "\"layers\" must be an object of index: name";
        return false;
    }
    for (const auto& [key, value] : layers.items()) {
        int i = -1;
        try {
            size_t used = 0;
            i = std::stoi(key, &used);
            // std::stoi stops at the first character it can't use: "8x" gives 8 with one character
            // used, and is rejected here.
            if (used != key.size()) i = -1;
        } catch (const std::exception&) {
            i = -1;
        }
        if (!LayerTable::valid(i)) {
            error = "layer index \"" + key + "\" is not a number in 0-31";
            return false;
        }
        if (!value.is_string() || value.get<std::string>().empty()) {
            error = "layer " + key + " needs a non-empty name";
            return false;
        }
        names[i] = value.get<std::string>();
    }
    return true;
}

int layerOf(const json& v, const std::array<std::string, 32>& names, std::string& error) {
    if (v.is_number_integer()) {
        int i = v.get<int>();
        if (LayerTable::valid(i)) return i;
        error = "layer " + std::to_string(i) + " is outside 0-31";
        return -1;
    }
    if (v.is_string()) {
        for (int i = 0; i < LayerTable::kCount; ++i)
            if (names[i] == v.get<std::string>()) return i;
        error = "unknown layer \"" + v.get<std::string>() + "\" in \"ignore\"";
        return -1;
    }
    error = "an \"ignore\" entry names a layer by name or index";
    return -1;
}

}  // namespace

std::optional<LayerTable> LayerTable::parse(const std::string& text, std::string& error) {
    // The false turns off exceptions; malformed text comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LayerTable table;
    std::array<std::string, kCount> names;
    if (doc.contains("layers")) {
        if (!readNames(doc["layers"], names, error)) return std::nullopt;
        // Compares each pair of layers once; unnamed layers may share their empty name.
        for (int i = 0; i < kCount; ++i)
            for (int j = i + 1; j < kCount; ++j)
                if (!names[i].empty() && names[i] == names[j]) {
                    error = "layer name \"" + names[i] + "\" is used twice";
                    return std::nullopt;
                }
        // Replaces all names at once, so layer 0 keeps "Default" only if the text names it so.
        table.names_ = names;
    }
    if (!doc.contains("ignore")) return table;
    if (!doc["ignore"].is_array()) {
        error = "\"ignore\" must be a list of layer pairs";
        return std::nullopt;
    }
    for (const json& pair : doc["ignore"]) {
        if (!pair.is_array() || pair.size() != 2) {
            error = "every \"ignore\" entry is a pair of two layers";
            return std::nullopt;
        }
        // Without a "layers" section the table still has its initial names, so "Default" is the
        // one name that resolves.
        int a = layerOf(pair[0], table.names_, error);
        // The second layer is looked up only if the first was found, so the first fault's message
        // isn't overwritten.
        int b = a < 0 ? -1 : layerOf(pair[1], table.names_, error);
        if (a < 0 || b < 0) return std::nullopt;
        table.setCollide(a, b, false);
    }
    return table;
}

}  // namespace platform
