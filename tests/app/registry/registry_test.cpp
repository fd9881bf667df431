// Every component the game ships is registered, and its declaration agrees with the loader.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/scene/declaration_check.h"

using namespace platform;

// Asks the shared component registry for each name in a fixed list, then runs the declaration
// check over whatever that registry holds. The list notices a component that is no longer
// registered, the sweep a registered one whose declaration has a problem. A new component gets the
// sweep by itself, but its name must be added to the list by hand.
TEST(Registry, EveryShippedComponentDeclaresWhatTheLoaderReads) {
    const auto all = ComponentRegistry::instance().all();
    for (const char* name : {"Unit",
                             "PlayerMovement",
                             "PlayerAttack",
                             "DieAndRespawn",
                             "LoadScene",
                             "MobManager",
                             "TimeManager",
                             "PlayerMenu",
                             "Rigidbody2D",
                             "BoxCollider2D",
                             "NavMeshAgent",
                             "SpriteRenderer",
                             "Animator",
                             "AudioSource",
                             "AudioManager",
                             "Button",
                             "Joystick",
                             "Surface2DBaker",
                             "PositionRendererSorter",
                             "FireElemMove"})
        EXPECT_NE(ComponentRegistry::instance().find(name), nullptr) << name;
    // ADD_FAILURE does not stop the test, so one run reports the problems of all classes.
    for (const ClassInfo* info : all)
        for (const std::string& problem : checkDeclaration(*info)) ADD_FAILURE() << problem;
}
