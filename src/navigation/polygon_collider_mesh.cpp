// The polygon collider shortcut of MeshFromPolygonCreator, kept apart so that the outline
// code itself needs no physics.
#include "navigation/mesh_from_polygon_creator.h"
#include "platform/physics/polygon_collider2d.h"

namespace navigation {

platform::Object& MeshFromPolygonCreator::CreateMeshFromPolygonCollider2D(
    const platform::PolygonCollider2D& collider, platform::Object* parent) {
    return CreateMesh(collider.points(), collider.transform(), parent);
}

}  // namespace navigation
