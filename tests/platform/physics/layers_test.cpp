// The layer matrix: read from the project's file, refused when broken, changed at run time.
#include <filesystem>
#include <fstream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// QUIVER_ASSETS must expand to a path string; the test reads the project's real layer file rather
// than a copy made for testing.
const std::filesystem::path kProjectLayers =
    std::filesystem::path(QUIVER_ASSETS) / "physics_layers.json";

TEST_F(PhysicsTest, ProjectLayerFileNamesTheGamesLayersAndKeepsArrowsOffFriends) {
    ASSERT_TRUE(world->loadLayers(kProjectLayers));
    // layerIndex gives -1 for a name it does not know, so an index of 0 or more proves that the
    // file defines the layer.
    for (const char* name : {"Default", "Player", "Enemy", "PlayerArrow", "EnemyBullet", "Pickup",
                             "Ally", "Obstacle", "Trap", "UI"})
        EXPECT_GE(world->layerIndex(name), 0) << name;
    // A missing name would pass -1 on to layersCollide, which answers false for it. The name loop
    // above therefore matters to the negative checks below, which could otherwise pass for the
    // wrong reason.
    auto collide = [&](const char* a, const char* b) {
        return world->layersCollide(world->layerIndex(a), world->layerIndex(b));
    };
    EXPECT_FALSE(collide("PlayerArrow", "Player"));
    EXPECT_FALSE(collide("Player", "PlayerArrow")) << "symmetric";
    EXPECT_FALSE(collide("PlayerArrow", "Pickup"));
    EXPECT_FALSE(collide("EnemyBullet", "Enemy"));
    EXPECT_TRUE(collide("PlayerArrow", "Enemy"));
    EXPECT_TRUE(collide("PlayerArrow", "Obstacle"));
    EXPECT_TRUE(collide("Player", "Pickup"));
    EXPECT_TRUE(collide("Player", "Trap"));
    EXPECT_TRUE(collide("Player", "Enemy"));
}

// Each case pairs a faulty file with a fragment its error message must contain. Layer numbers must
// be 0 to 31, names unique and not empty, and each ignore entry a pair of known layers, given by
// name or by number.
TEST_F(PhysicsTest, BrokenLayerFilesAreRefusedNamingTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"{ not json", "not a JSON object"},
        {R"({"layers": {"32": "Far"}})", "not a number in 0-31"},
        {R"({"layers": {"x": "Far"}})", "not a number in 0-31"},
        {R"({"layers": {"3": "A", "4": "A"}})", "used twice"},
        {R"({"layers": {"3": ""}})", "non-empty name"},
        {R"({"layers": {"3": "A"}, "ignore": [["A", "Nope"]]})", "unknown layer \"Nope\""},
        {R"({"ignore": [["Default"]]})", "pair of two layers"},
        {R"({"ignore": [[0, 40]]})", "outside 0-31"},
        {R"({"ignore": {"a": 1}})", "list of layer pairs"},
    };
    // Serves as a marker in the table: were a refused load to reset or replace the settings in
    // use, layers 2 and 3 would collide again.
    world->ignoreLayerCollision(2, 3);
    const auto file = std::filesystem::temp_directory_path() / "quiver_bad_layers.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadLayers opens it.
        std::ofstream(file) << c.text;
        EXPECT_FALSE(world->loadLayers(file));
        EXPECT_TRUE(t.log().contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(t.log().contains(LogLevel::Error, c.fault));
        EXPECT_FALSE(world->layersCollide(2, 3)) << "the table in use stays";
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(world->loadLayers("/nonexistent/layers.json"));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "/nonexistent/layers.json"));
}

// The two objects overlap at the origin and never move, so every enter and exit after the first
// comes from the layer table alone.
TEST_F(PhysicsTest, IgnoringLayersEndsExistingContactsAndMeetingAgainBeginsThem) {
    Object& arrow = make("arrow", {0, 0}, 9);
    body(arrow, BodyType::Dynamic);
    circle(arrow, 0.1f, true);
    Object& enemy = make("enemy", {0, 0}, 10);
    body(enemy, BodyType::Kinematic);
    circle(enemy, 0.3f);
    t.step(2);
    ASSERT_EQ(heard("arrow enter enemy"), 1);

    // The layers are given here in the opposite order to the query below, which shows that the
    // setting is symmetric.
    world->ignoreLayerCollision(10, 9);
    EXPECT_FALSE(world->layersCollide(9, 10));
    t.step(2);
    // Two steps have run, so the leading 3 is the first frame after the change: the exit may not
    // come any later.
    EXPECT_EQ(heard("3 arrow exit enemy"), 1);
    EXPECT_EQ(heard("3 enemy exit arrow"), 1);

    // Passing false lifts the ignore. heard() counts over the whole log, so the total of 2 is the
    // first enter plus one new one.
    world->ignoreLayerCollision(9, 10, false);
    t.step(2);
    EXPECT_EQ(heard("arrow enter enemy"), 2);
}

// The zone has no rigid body and the agent's is kinematic, so no dynamic body takes part in this
// contact. The layer change must still end it on the very next step.
TEST_F(PhysicsTest, IgnoredLayersApplyToOurOwnTriggerPassToo) {
    Object& zone = make("zone", {0, 0}, 13);
    box(zone, {1, 1}, true);
    Object& agent = make("agent", {0, 0}, 10);
    body(agent, BodyType::Kinematic);
    circle(agent, 0.2f);
    t.step();
    ASSERT_EQ(heard("zone enter agent"), 1);
    world->ignoreLayerCollision(13, 10);
    t.step();
    EXPECT_EQ(heard("zone exit agent"), 1);
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerRefiltersItsContacts) {
    world->ignoreLayerCollision(0, 4);
    Object& zone = make("zone", {0, 0});
    box(zone, {1, 1}, true);
    Object& w = make("walker", {0, 0}, 4);
    body(w, BodyType::Dynamic);
    circle(w, 0.1f);
    t.step(2);
    // The bare word matches an enter line from either object, so this rules out events on both
    // sides. Only the walker's layer changes after it.
    EXPECT_EQ(heard("enter"), 0);
    w.setLayer(0);
    t.step(2);
    EXPECT_EQ(heard("walker enter zone"), 1);
}

TEST_F(PhysicsTest, BadLayerArgumentsAreLoggedNotApplied) {
    // Layer 32 is one past the last valid index, so it tests the upper edge of the range; the -1
    // below tests the lower one.
    world->ignoreLayerCollision(3, 32);
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "0-31"));
    EXPECT_FALSE(world->layersCollide(-1, 0));
    EXPECT_EQ(world->layerIndex("NoSuchLayer"), -1);
}

}  // namespace
}  // namespace physics_test
