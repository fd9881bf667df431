#pragma once
// Navigation areas: what a baked surface is made of. Area 1 ("Not Walkable") never becomes
// part of the mesh; every other area is walkable.
#include <string_view>

namespace platform {

inline constexpr int kWalkableArea = 0;     ///< "Walkable"
inline constexpr int kNotWalkableArea = 1;  ///< "Not Walkable"
inline constexpr int kMaxNavArea = 31;      ///< areas are 0..31

/// The area index for an area name ("Walkable" 0, "Not Walkable" 1), or -1 for a name that
/// is not an area.
int navAreaFromName(std::string_view name);

}  // namespace platform
