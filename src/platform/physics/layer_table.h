#pragma once
// The 32 physics layers: names by index and which pairs of layers collide.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LayerTable {
  public:
    static constexpr int kCount = 32;

    /// Every layer collides with every other; only layer 0 has a name, "Default".
    LayerTable();

    static bool valid(int layer) { return layer >= 0 && layer < kCount; }
    /// Whether objects on layers a and b meet; false for a layer outside 0-31.
    bool collide(int a, int b) const;
    /// Returns whether the table changed.
    bool setCollide(int a, int b, bool collide);
    /// Bit j set: layer `layer` collides with layer j.
    std::uint32_t mask(int layer) const { return valid(layer) ? masks_[layer] : 0; }
    /// The index of a named layer, or -1.
    int index(std::string_view name) const;
    const std::string& name(int layer) const;

    /// Reads a table from the text of a layer file:
    ///   {"layers": {"0": "Default", "8": "Obstacle", ...},
    ///    "ignore": [["PlayerArrow", "Player"], ["Trap", 10], ...]}
    /// Layers are named by index; an ignore pair names two layers by name or index. On a
    /// fault returns nothing and says what is wrong in `error`.
    static std::optional<LayerTable> parse(const std::string& text, std::string& error);

  private:
    std::array<std::uint32_t, kCount> masks_;
    std::array<std::string, kCount> names_;
};

}  // namespace platform
