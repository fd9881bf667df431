/*
 * Turns area names into indexes by exact, case-sensitive match; other names give -1.
 */
#include "platform/navmesh/nav_area.h"

namespace platform {

int navAreaFromName(std::string_view name) {
    if (name == "Walkable") return kWalkableArea;
    if (name == "Not Walkable") return kNotWalkableArea;
    return -1;
}

}  // namespace platform
