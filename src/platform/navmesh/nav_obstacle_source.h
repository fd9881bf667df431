#pragma once
// Something that turns a level's 2D obstacles into temporary 3D blocks for one bake. The
// navigation world calls it on the component a NavigationSurface names, before each bake.
#include <vector>

namespace platform {

class Object;

class NavObstacleSource {
  public:
    virtual ~NavObstacleSource() = default;

    struct Blocks {
        /// Objects in play carrying MeshFilter (+ MeshRenderer); what a bake rasterizes.
        std::vector<Object*> objects;
        bool enableRenderersBeforeBake = true;  ///< switch their MeshRenderers on first
        bool disableRenderersAfterBake = true;  ///< and off once the mesh is baked
    };

    /// Makes the blocks for a bake. May throw (std::exception) for an obstacle it cannot
    /// build; the blocks made so far must then still be removed by removeObstacleBlocks().
    virtual Blocks createObstacleBlocks() = 0;
    /// After the bake (or a failed createObstacleBlocks): removes the blocks it made.
    virtual void removeObstacleBlocks() = 0;
};

}  // namespace platform
