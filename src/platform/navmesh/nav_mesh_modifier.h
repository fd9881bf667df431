#pragma once
// Overrides the navigation area of everything baked from its object and the object's
// children (the nearest modifier up the hierarchy wins). Read at bake time. Without one, a
// surface's ground is walkable and meshes are obstacles.
#include "platform/core/behaviour.h"

namespace platform {

class NavMeshModifier : public Behaviour<NavMeshModifier> {
  public:
    bool overrideArea = false;  ///< bake with `area` instead of the default
    int area = 0;               ///< area index [0, 31]; 1 ("Not Walkable") leaves a hole

    static void declare(Declaration<NavMeshModifier>& d) {
        d.field("overrideArea", &NavMeshModifier::overrideArea, "bake with `area`")
            .field("area", &NavMeshModifier::area, "area index 0..31 (1: Not Walkable)");
    }
};

}  // namespace platform
