/*
 * Turns the 2D colliders under the listed roots into temporary 3D blocks for a navigation bake.
 * createObstacleBlocks() runs CreateMeshes(), which calls one Process method per enabled collider
 * kind for each root; polygons and composite paths become extruded meshes, circles cylinders and
 * boxes cubes. _objectsToBeDeletedAfterBaking joins the two halves of the bake step: creation
 * fills it and removeObstacleBlocks() empties it. Calling CreateMeshes() directly bypasses that
 * list, so the cleanup is then up to the caller.
 */
#include "navigation/surface_2d_baker.h"

#include <algorithm>
#include <stdexcept>

#include "navigation/mesh_from_polygon_creator.h"
#include "navigation/navigation_helper.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/composite_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/mesh.h"

namespace navigation {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

namespace {

// Both conditions matter: a flagged collider with no composite found is still baked by itself,
// while one with a composite is left to the composite's paths. BakeCompositeCollider2D is not
// consulted, so with it off such colliders give no block.
bool absorbedByComposite(const platform::Collider2D& c) {
    return c.usedByComposite && c.object().getComponentInParent<platform::CompositeCollider2D>();
}

void append(std::vector<Object*>& to, const std::vector<Object*>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void Surface2DBaker::declare(platform::Declaration<Surface2DBaker>& d) {
    d.field("ObjectsContainingObstacles", &Surface2DBaker::ObjectsContainingObstacles,
            "roots under which 2D colliders are searched")
        .field("BakeBoxCollider2D", &Surface2DBaker::BakeBoxCollider2D)
        .field("BakeCircleCollider2D", &Surface2DBaker::BakeCircleCollider2D)
        .field("BakeCompositeCollider2D", &Surface2DBaker::BakeCompositeCollider2D)
        .field("BakePolygonCollider2D", &Surface2DBaker::BakePolygonCollider2D)
        .field("EnableMeshRendererBeforeBaking", &Surface2DBaker::EnableMeshRendererBeforeBaking)
        .field("DisableMeshRendererAfterBaking", &Surface2DBaker::DisableMeshRendererAfterBaking);
}

void Surface2DBaker::onFirstFrame() {
    setEnabled(false);
}

std::vector<Object*> Surface2DBaker::CreateMeshes() {
    if (!ObjectsContainingObstacles)
        throw std::invalid_argument(
            "ObjectsContainingObstacles: no list of objects to search for 2D colliders");
    std::vector<Object*> blocks;
    // Unlike a missing list, an empty one is a valid setting: it gives a warning and no blocks.
    if (ObjectsContainingObstacles->empty()) {
        platform::log::warning(
            "No elements to search for 2D colliders set in field ObjectsContainingObstacles. No "
            "2D colliders will be baked.");
        return blocks;
    }
    Object& parent = object();
    for (const platform::Ref<Object>& entry : *ObjectsContainingObstacles) {
        Object* root = entry.get();
        // A reference that resolves to null costs only its own entry; the other roots are still
        // searched.
        if (!root) {
            platform::log::warning(
                "Element in list of objects to be searched for colliders not set. Skipping entry");
            continue;
        }
        // Roots are handled independently and results are not compared, so a collider found under
        // two listed roots gives two blocks.
        if (BakePolygonCollider2D) append(blocks, ProcessPolygonColliders(*root, parent));
        if (BakeCompositeCollider2D) append(blocks, ProcessCompositeColliders(*root, parent));
        if (BakeCircleCollider2D) append(blocks, ProcessCircleColliders(*root, parent));
        if (BakeBoxCollider2D) append(blocks, ProcessBoxColliders(*root, parent));
    }
    return blocks;
}

std::vector<Object*> Surface2DBaker::ProcessPolygonColliders(Object& root, Object& parent) {
    std::vector<Object*> blocks;
    for (platform::PolygonCollider2D* c :
         root.getComponentsInChildren<platform::PolygonCollider2D>()) {
        if (absorbedByComposite(*c)) continue;
        blocks.push_back(&MeshFromPolygonCreator::CreateMesh(c->points(), c->transform(), &parent));
    }
    return blocks;
}

std::vector<Object*> Surface2DBaker::ProcessCompositeColliders(Object& root, Object& parent) {
    std::vector<Object*> blocks;
    for (platform::CompositeCollider2D* c :
         root.getComponentsInChildren<platform::CompositeCollider2D>()) {
        const int paths = c->pathCount();
        // One block per path, so a composite with three separate outlines adds three entries to
        // the result.
        for (int i = 0; i < paths; ++i)
            blocks.push_back(
                &MeshFromPolygonCreator::CreateMesh(c->path(i), c->transform(), &parent));
    }
    return blocks;
}

std::vector<Object*> Surface2DBaker::ProcessCircleColliders(Object& root, Object& parent) {
    std::vector<Object*> blocks;
    for (platform::CircleCollider2D* c :
         root.getComponentsInChildren<platform::CircleCollider2D>()) {
        const Vec3 p = c->transform().position();
        const Vec3 s = c->transform().lossyScale();
        const Vec2 o = c->offset;
        // A circle stays round under uneven scale, so the larger of the x and y scales counts for
        // both. Radius 0.5 at scale (2, 3) gives m = 3 and a diameter d of 3.
        const float m = std::max(s.x, s.y);
        const float d = 2 * c->radius * m;
        // Our unit shapes carry no 3D collider, so there is none to switch off.
        Object& cylinder = platform::Shapes::createCylinder(engine());
        // The cylinder's height runs along its local y, hence the diameter on x and z. The quarter
        // turn about X below points that height along world z, and the centre at -h / 2 puts one
        // end on the x-y plane.
        cylinder.transform().setLocalScale({d, 1, d});
        const float h = 2;  // the unit cylinder's height
        cylinder.transform().setPosition({p.x + o.x * m, p.y + o.y * m, -h / 2});
        cylinder.transform().setRotation(platform::Quat::aboutX(90));
        cylinder.setParent(&parent, true);
        blocks.push_back(&cylinder);
    }
    return blocks;
}

std::vector<Object*> Surface2DBaker::ProcessBoxColliders(Object& root, Object& parent) {
    std::vector<Object*> blocks;
    for (platform::BoxCollider2D* c : root.getComponentsInChildren<platform::BoxCollider2D>()) {
        if (absorbedByComposite(*c)) continue;
        // A rectangle's bounds share its centre at whatever angle it is turned, so the offset
        // needs no separate handling.
        const Vec2 center = c->bounds().center();
        const Vec3 s = c->transform().lossyScale();
        // Our unit shapes carry no 3D collider, so there is none to switch off.
        Object& cube = platform::Shapes::createCube(engine());
        // Size (2, 1) at scale (3, 2) gives a cube of 6 by 2 by 1.
        cube.transform().setLocalScale({c->size.x * s.x, c->size.y * s.y, 1});
        cube.transform().setRotation(c->transform().rotation());
        // Reads back the z scale set above, here 1, so z becomes -0.5 and the cube ends at the x-y
        // plane. This has to come before setParent, which may change the local scale to keep the
        // world placement.
        cube.transform().setPosition({center.x, center.y, -0.5f * cube.transform().localScale().z});
        cube.setParent(&parent, true);
        blocks.push_back(&cube);
    }
    return blocks;
}

// ---- The bake step -------------------------------------------------------------------------

platform::NavObstacleSource::Blocks Surface2DBaker::createObstacleBlocks() {
    // If CreateMeshes() throws, its list of blocks is lost. Comparing the children with this
    // snapshot finds the new blocks without touching children that were there before.
    const std::vector<Object*> before = object().children();
    std::vector<Object*> made;
    try {
        made = CreateMeshes();
    } catch (...) {
        // The blocks made before the failure are ours to remove too.
        for (Object* child : object().children())
            if (std::find(before.begin(), before.end(), child) == before.end())
                _objectsToBeDeletedAfterBaking.emplace_back(child);
        // The leftover blocks are only listed at this point; they stay in the scene until
        // removeObstacleBlocks() runs.
        throw;
    }
    for (Object* block : made) {
        NavigationHelper::SetNonWalkable(*block);
        _objectsToBeDeletedAfterBaking.emplace_back(block);
    }
    return {made, EnableMeshRendererBeforeBaking, DisableMeshRendererAfterBaking};
}

void Surface2DBaker::removeObstacleBlocks() {
    for (const platform::Ref<Object>& block : _objectsToBeDeletedAfterBaking) {
        // The list holds references rather than plain pointers, so a block that was already
        // destroyed reads as null and is passed over.
        if (Object* o = block.get()) {
            o->setActive(false);
            engine().remove(*o);
        }
    }
    _objectsToBeDeletedAfterBaking.clear();
}

}  // namespace navigation

QUIVER_REGISTER_COMPONENT(navigation::Surface2DBaker)
