/*
 * Checks how a weighted table turns one random draw into a pick. Each test fills a list on a
 * template and puts a copy in play; the weights are then laid end to end as intervals on a line,
 * and a draw picks the entry whose interval it falls in. Scripted fractions aim at exact points of
 * that line, while a seeded run checks the spread. The log is read as well, since bad lists are
 * reported there.
 */
#include <gtest/gtest.h>

#include "enemies/object_randomizer.h"
#include "platform/core/random.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

struct Fixture {
    testkit::TestEngine t;
    std::vector<Object*> items;

    // Templates are added to `items` on every call, so an index into it matches the weight's index
    // only for the first table of a fixture.
    ObjectRandomizer& make(const std::vector<float>& weights, bool withObjects = true) {
        Object& holder = t->createTemplate("holder");
        auto& r = holder.addComponent<ObjectRandomizer>();
        for (size_t i = 0; i < weights.size(); ++i) {
            items.push_back(&t->createTemplate("item" + std::to_string(i)));
            r.objectInfos.push_back(
                {withObjects ? Ref<Object>(items.back()) : Ref<Object>(), weights[i]});
        }
        return *t->instantiate(holder).getComponent<ObjectRandomizer>();  // created in play
    }
};

// Weights 1, 0 and 3 give the intervals 0 to 1, an empty one, and 1 to 4. A fraction of 0.2 lands
// on 0.8, the first entry; 0.25 lands exactly on 1, which belongs to the third, so an interval
// includes its start but not its end.
TEST(ObjectRandomizer, DrawsFallIntoTheirIntervals) {
    Fixture f;
    auto& r = f.make({1, 0, 3});
    EXPECT_EQ(r.objectInfos[2].RangeStart(), 1);
    EXPECT_EQ(r.objectInfos[2].RangeEnd(), 4);
    struct Case {
        float fraction;  // of the weight sum 4
        int expected;
    };
    for (Case c : {Case{0, 0}, Case{0.2f, 0}, Case{0.25f, 2}, Case{0.9f, 2}}) {
        Random::ScriptedDraws draw({c.fraction});
        EXPECT_EQ(r.RandomObject(), f.items[c.expected]) << c.fraction;
    }
    EXPECT_FALSE(f.t.log().contains(LogLevel::Error, "range"));
}

TEST(ObjectRandomizer, TheTopOfTheLineFallsBackToTheFirstEntry) {
    Fixture f;
    auto& r = f.make({5});
    // A fraction of 1 lands on 5, the excluded end of the only interval.
    Random::ScriptedDraws draw({1});
    EXPECT_EQ(r.RandomObject(), f.items[0]);
    EXPECT_TRUE(f.t.log().contains(
        LogLevel::Error, "No object has a range that contains 5. This should never happen."));
}

TEST(ObjectRandomizer, AllZeroWeightsBecomeOne) {
    Fixture f;
    auto& r = f.make({0, 0, 0});
    EXPECT_TRUE(f.t.log().contains(LogLevel::Warning, "Setting all weightings to 1."));
    EXPECT_EQ(r.objectInfos[2].RangeEnd(), 3);
    Random::seed(3);
    std::vector<int> seen(3);
    // Every comparison makes its own draw, so each entry is tested 300 times and should match
    // about 100; the bound of 60 leaves wide room.
    for (int i = 0; i < 300; ++i)
        for (int k = 0; k < 3; ++k) seen[k] += r.RandomObject() == f.items[k];
    for (int k = 0; k < 3; ++k) EXPECT_GT(seen[k], 60) << k;
}

TEST(ObjectRandomizer, EmptyListAndMissingObjectsAreReported) {
    Fixture f;
    auto& empty = f.make({});
    EXPECT_EQ(empty.RandomObject(), nullptr);
    EXPECT_EQ(f.t.log().count("does not have any objects to choose from"), 2);

    // Both entries have weight but no object, so the pick itself is null. The messages number the
    // elements from 1.
    auto& blank = f.make({1, 1}, false);
    EXPECT_TRUE(
        f.t.log().contains("Element 1 in object list does not have an object reference assigned."));
    EXPECT_TRUE(f.t.log().contains("Element 2 in object list"));
    EXPECT_EQ(blank.RandomObject(), nullptr);
}

}  // namespace
