#pragma once
// Builds temporary 3D obstacle blocks from the 2D colliders under a list of root objects, so
// that a bake of the navigation surface sees every 2D obstacle as a solid block reaching
// from the x-y plane towards negative z (z from -1 to 0; circles from -2 to 0, for objects of
// unit depth scale). It works only when the surface is baked: the component switches itself
// off before its first frame.
//
// As the obstacle source of a NavigationSurface it is also the game's half of the bake step:
// the navigation world calls createObstacleBlocks() before each bake (CreateMeshes, every
// block marked non-walkable and listed for removal) and removeObstacleBlocks() after it.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/optional_field.h"
#include "platform/navmesh/nav_obstacle_source.h"

namespace navigation {

class Surface2DBaker : public platform::Behaviour<Surface2DBaker>,
                       public platform::NavObstacleSource {
  public:
    using ObjectList = std::vector<platform::Ref<platform::Object>>;

    /// Roots under which 2D colliders are searched; missing (no list at all) is an error.
    std::optional<ObjectList> ObjectsContainingObstacles = ObjectList{};
    bool BakeBoxCollider2D = true;
    bool BakeCircleCollider2D = true;
    bool BakeCompositeCollider2D = true;  ///< merged outlines; holes become solid blocks too
    bool BakePolygonCollider2D = true;
    bool EnableMeshRendererBeforeBaking = true;  ///< bake step: blocks' renderers on first
    bool DisableMeshRendererAfterBaking = true;  ///< bake step: and off after the bake

    /// The obstacle blocks, in creation order, each a child of this object; the caller owns
    /// them. Throws std::invalid_argument when the list is missing, and the errors of the
    /// outline triangulation (the blocks made before stay under this object).
    std::vector<platform::Object*> CreateMeshes();
    /// The blocks for one root (the root and its active descendants), in the order the
    /// colliders are found, each made a child of `parent`.
    std::vector<platform::Object*> ProcessPolygonColliders(platform::Object& root,
                                                           platform::Object& parent);
    std::vector<platform::Object*> ProcessCompositeColliders(platform::Object& root,
                                                             platform::Object& parent);
    std::vector<platform::Object*> ProcessCircleColliders(platform::Object& root,
                                                          platform::Object& parent);
    std::vector<platform::Object*> ProcessBoxColliders(platform::Object& root,
                                                       platform::Object& parent);

    void onFirstFrame() override;

    Blocks createObstacleBlocks() override;
    void removeObstacleBlocks() override;

    static void declare(platform::Declaration<Surface2DBaker>& d);

  private:
    ObjectList _objectsToBeDeletedAfterBaking;
};

}  // namespace navigation
