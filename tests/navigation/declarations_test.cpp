// The scene loader can read every designer field of the navigation components.
#include <gtest/gtest.h>

#include "navigation/surface_2d_baker.h"
#include "platform/navmesh/nav_debug_view.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/navmesh/nav_mesh_modifier.h"
#include "platform/navmesh/navigation_surface.h"
#include "platform/scene/declaration_check.h"

namespace navigation {
namespace {

// Runs the same declaration check over the baker and the platform components used with it, so a
// faulty field is reported here by class name instead of when a scene loads.
TEST(Declarations, LoaderReadsEveryField) {
    using namespace platform;
    for (const ClassInfo* info :
         {&ClassInfo::of<Surface2DBaker>(), &ClassInfo::of<NavMeshAgent>(),
          &ClassInfo::of<NavigationSurface>(), &ClassInfo::of<NavMeshModifier>(),
          &ClassInfo::of<NavDebugView>()}) {
        const auto problems = checkDeclaration(*info);
        // Prints the first problem alone; a class with several may need several runs.
        EXPECT_TRUE(problems.empty())
            << info->name << ": " << (problems.empty() ? "" : problems[0]);
    }
    // Adding or removing a baker field means changing this count.
    EXPECT_EQ(ClassInfo::of<Surface2DBaker>().fields.fields.size(), 7u);
}

}  // namespace
}  // namespace navigation
