// The scene loader can read every designer field of the hero's components, and scenes can
// bind the methods other objects call by name.
#include <gtest/gtest.h>

#include "hero/boss_stage.h"
#include "hero/bullet_shot.h"
#include "hero/die_and_respawn.h"
#include "hero/load_scene.h"
#include "hero/player_attack.h"
#include "hero/player_bonus.h"
#include "hero/player_movement.h"
#include "hero/target_system.h"
#include "hero/ui_button_info.h"
#include "platform/core/registry.h"
#include "platform/scene/declaration_check.h"

namespace hero_test {
namespace {

using namespace platform;

// Nine component classes go through the same two checks, and a failure message names the class
// with the first problem found, so mend one declaration and run again to see the next.
TEST(Declarations, LoaderReadsEveryFieldAndEveryClassIsRegistered) {
    for (const ClassInfo* info : {&ClassInfo::of<PlayerMovement>(), &ClassInfo::of<PlayerBonus>(),
                                  &ClassInfo::of<PlayerAttack>(), &ClassInfo::of<UIButtonInfo>(),
                                  &ClassInfo::of<TargetSystem>(), &ClassInfo::of<BulletShot>(),
                                  &ClassInfo::of<DieAndRespawn>(), &ClassInfo::of<LoadScene>(),
                                  &ClassInfo::of<BossStage>()}) {
        const auto problems = checkDeclaration(*info);
        EXPECT_TRUE(problems.empty())
            << info->name << ": " << (problems.empty() ? "" : problems[0]);
        // Pointers are compared, so the registry must hand back the very ClassInfo that of<T>()
        // returns, not an equal copy.
        EXPECT_EQ(ComponentRegistry::instance().find(info->name), info) << info->name;
    }
    // The exact counts catch a field dropped from the declaration; adding one to either class
    // means raising its number here.
    EXPECT_EQ(ClassInfo::of<PlayerAttack>().fields.fields.size(), 14u);
    EXPECT_EQ(ClassInfo::of<DieAndRespawn>().fields.fields.size(), 9u);
    // These methods are looked up by string, so a rename in the class compiles and shows up only
    // here.
    EXPECT_NE(ClassInfo::of<DieAndRespawn>().method("RespawnHero"), nullptr);
    EXPECT_NE(ClassInfo::of<UIButtonInfo>().method("OnPointerDown"), nullptr);
    EXPECT_NE(ClassInfo::of<UIButtonInfo>().method("OnPointerUp"), nullptr);
}

}  // namespace
}  // namespace hero_test
