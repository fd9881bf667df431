/*
 * Cuts outlines into clockwise triangles, by ear clipping for simple outlines and by a fan for
 * convex ones. Ear clipping first makes the corners run counter-clockwise, links them into a ring
 * and flags concave corners and ears, then cuts the front ear of a queue and re-tests its two
 * neighbours until three corners are left. The concave flags must be set on the whole ring before
 * the first ear test, because that test reads the flags of other corners.
 */
#include "navigation/triangulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "navigation/collections_helper.h"
#include "navigation/geometry_helper.h"

namespace navigation {

namespace {

// Matches by address, so two corners at the same position stay distinct. A vertex that is not in
// the list is ignored, which the clipping loop relies on for neighbours that were not ears.
void eraseVertex(VertexList& list, const Vertex* v) {
    auto it =
        std::find_if(list.begin(), list.end(), [v](const VertexPtr& p) { return p.get() == v; });
    if (it != list.end()) list.erase(it);
}

void linkRing(VertexList& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // Wrapping the index closes the ring: with n = 4, corner 0 gets corner 3 as its previous
        // one.
        list[i]->PreviousVertex = list[CollectionsHelper::WrapIndex(i - 1, n)].get();
        list[i]->NextVertex = list[CollectionsHelper::WrapIndex(i + 1, n)].get();
    }
}

// Re-tests a corner whose neighbour was just clipped, queueing it again if it is an ear.
void retest(Vertex& v, const VertexList& ring, VertexList& ears) {
    Triangulator::SetIfVertexIsEar(v, ring);
    if (v.IsEar) ears.push_back(v.shared_from_this());
}

}  // namespace

void Triangulator::SetIfVertexIsConcaveOrConvex(Vertex& v) {
    // The ring runs counter-clockwise, so a clockwise turn marks a corner that bends inwards.
    v.IsConcave = GeometryHelper::TriangleOrientedClockwise(v.PreviousVertex->GetPos2D(),
                                                            v.GetPos2D(), v.NextVertex->GetPos2D());
}

void Triangulator::SetIfVertexIsEar(Vertex& v, const VertexList& vertices) {
    v.IsEar = false;
    if (v.IsConcave) return;
    const platform::Vec2 a = v.PreviousVertex->GetPos2D();
    const platform::Vec2 b = v.GetPos2D();
    const platform::Vec2 c = v.NextVertex->GetPos2D();
    for (const VertexPtr& other : vertices) {
        // Testing concave corners is enough: if some corner of a simple outline lies inside the
        // triangle, a concave one does too.
        if (other->IsConcave && GeometryHelper::PointInsideTriangleArea(a, b, c, other->GetPos2D()))
            return;
    }
    v.IsEar = true;
}

std::vector<Triangle> Triangulator::TriangulateConcaveOrConvexPolygon(VertexList& vertices) {
    // A NaN or infinite corner would give triangles of no meaning (and a NaN area).
    for (size_t i = 0; i < vertices.size(); ++i) {
        const platform::Vec2 p = vertices[i]->GetPos2D();
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw std::invalid_argument("Corner " + std::to_string(i) +
                                        " of the polygon is not a finite point");
    }
    // Also throws for fewer than 3 corners, with the same message.
    if (GeometryHelper::PolygonOrientedClockwise(vertices))
        std::reverse(vertices.begin(), vertices.end());

    std::vector<Triangle> triangles;
    if (vertices.size() == 3) {
        // The list is counter-clockwise by now, so swapping the last two corners makes the
        // triangle clockwise. This path returns before the ring links are set.
        triangles.emplace_back(vertices[0], vertices[2], vertices[1]);
        return triangles;
    }
    linkRing(vertices);
    for (const VertexPtr& v : vertices) SetIfVertexIsConcaveOrConvex(*v);
    VertexList ears;
    for (const VertexPtr& v : vertices) {
        SetIfVertexIsEar(*v, vertices);
        if (v->IsEar) ears.push_back(v);
    }

    // Each pass removes one corner and adds one triangle, so five corners take two passes plus the
    // final triangle, three in all.
    while (vertices.size() > 3) {
        if (ears.empty())
            throw std::invalid_argument(
                "No ear left to clip: the polygon crosses itself or is degenerate. Vertices "
                "left: " +
                std::to_string(vertices.size()));
        // A shared pointer by value, since the entry it comes from is erased from both lists
        // below.
        const VertexPtr ear = ears.front();
        Vertex& p = *ear->PreviousVertex;
        Vertex& q = *ear->NextVertex;
        triangles.emplace_back(ear, p.shared_from_this(), q.shared_from_this());

        ears.erase(ears.begin());
        eraseVertex(vertices, ear.get());
        p.NextVertex = &q;
        q.PreviousVertex = &p;

        // Both neighbours get their new concave flags before either ear test, as each test may
        // read the other's flag. Taking them out of the queue first prevents a corner from being
        // queued twice.
        SetIfVertexIsConcaveOrConvex(p);
        SetIfVertexIsConcaveOrConvex(q);
        eraseVertex(ears, &p);
        eraseVertex(ears, &q);
        retest(p, vertices, ears);
        retest(q, vertices, ears);
    }
    Vertex& w = *vertices[0];
    triangles.emplace_back(vertices[0], w.PreviousVertex->shared_from_this(),
                           w.NextVertex->shared_from_this());
    return triangles;
}

std::vector<Triangle> Triangulator::TriangulateConvexPolygon(const VertexList& vertices) {
    std::vector<Triangle> triangles;
    // Five corners give (0,2,1), (0,3,2) and (0,4,3), clockwise if the outline runs
    // counter-clockwise. Writing the bound as i + 1 avoids the unsigned wrap that size() - 1 would
    // have on an empty list.
    for (size_t i = 1; i + 1 < vertices.size(); ++i)
        triangles.emplace_back(vertices[0], vertices[i + 1], vertices[i]);
    return triangles;
}

std::vector<Triangle> Triangulator::TriangulateConvexPolygon(
    const std::vector<platform::Vec2>& points) {
    VertexList vertices;
    vertices.reserve(points.size());
    for (platform::Vec2 p : points) vertices.push_back(std::make_shared<Vertex>(platform::Vec3(p)));
    return TriangulateConvexPolygon(vertices);
}

}  // namespace navigation
