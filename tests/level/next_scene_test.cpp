// An exit never leads into a scene that is not made yet.
#include <gtest/gtest.h>

#include "level/go_next.h"
#include "platform/core/log.h"
#include "platform/core/scene_list.h"

namespace {

using namespace platform;

TEST(GoNext, SkipsScenesNotMadeYetAndEndsAtTheMenuWhenNothingFollows) {
    log::Capture log;
    SceneList scenes;
    for (int i = 0; i < 18; ++i) scenes.setMissing(i, "S" + std::to_string(i));
    for (int i : {0, 5, 6, 12}) scenes.set(i, "S" + std::to_string(i), [](Engine&) {});
    struct Case {
        int from, to;
        bool logged;
    };
    for (const Case c : {Case{5, 6, false}, Case{6, 12, true}, Case{12, 0, true}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(GoNext::NextScene(scenes, c.from), c.to);
        EXPECT_EQ(log.contains("is not made yet"), c.logged);
        log.clear();
    }
    EXPECT_EQ(GoNext::NextScene(scenes, 6), 12);
    EXPECT_TRUE(log.contains("scene 7 \"S7\" is not made yet; going on to scene 12 \"S12\""));
}

}  // namespace
