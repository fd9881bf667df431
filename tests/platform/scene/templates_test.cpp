// Templates from files: loaded once, nested copies, cycles, and references to themselves.
#include "scene_fixture.h"

namespace scenetest {
namespace {

// The peer is written as a path from the template's own root, "Coin/Shine", and is copied twice:
// Coin into Pile, then Pile into the scene. Each of the four coins that result must have the
// pointer moved to the Shine beside it.
TEST_F(SceneTest, TemplateHoldsCopiesOfOthersWithInsideReferencesRemapped) {
    addTemplate(
        "Coin",
        R"({"object": {"name": "Coin", "components": [{"type": "Tracker", "fields": {"peer": "Coin/Shine"}}],
                            "children": [{"name": "Shine", "components": [{"type": "Tracker"}]}]}})");
    addTemplate("Pile", R"({"object": {"name": "Pile", "children": [
                            {"template": "Coin", "name": "Left"}, {"template": "Coin", "name": "Right"}]}})");
    ASSERT_TRUE(loadObjects(R"({"template": "Pile"}, {"template": "Pile", "name": "Second"})"))
        << allErrors();
    ASSERT_EQ(roots.size(), 2u);
    for (Object* pile : roots) {
        for (const char* side : {"Left", "Right"}) {
            Object* coin = pile->find(side);
            ASSERT_NE(coin, nullptr) << side;
            EXPECT_FALSE(coin->isTemplate());
            // Each copy's tracker watches its own shine, not the template's.
            EXPECT_EQ(coin->getComponent<Tracker>()->peer.get(),
                      coin->find("Shine")->getComponent<Tracker>());
        }
    }
    // A "name" beside "template" replaces the template's own name; the first pile gives none and
    // stays "Pile".
    EXPECT_EQ(roots[1]->name(), "Second");
    EXPECT_EQ(roots[0]->name(), "Pile");
}

TEST_F(SceneTest, TemplateMayNameItselfInAField) {
    addTemplate(
        "Slime",
        R"({"object": {"name": "Slime", "components": [{"type": "Spawner", "fields": {"spawn": "Slime"}}]}})");
    ASSERT_TRUE(loadObjects(R"({"template": "Slime"})")) << allErrors();
    // A template field yields the template object itself, not a copy. The template's own field
    // leads back to the same object, so following it again changes nothing and loading ends.
    Object* original = roots[0]->getComponent<Spawner>()->spawn.get();
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->isTemplate());
    EXPECT_EQ(original->getComponent<Spawner>()->spawn.get(), original);
}

TEST_F(SceneTest, CyclesThroughOtherTemplatesAreErrors) {
    addTemplate("A", R"({"object": {"name": "A", "children": [{"template": "B"}]}})");
    addTemplate("B", R"({"object": {"name": "B", "children": [{"template": "A"}]}})");
    EXPECT_FALSE(loadObjects(R"({"template": "A"})"));
    // The error belongs to the file whose child closes the loop. A pulls in B, and B's request for
    // A is the one refused, so B.json is named along with the full chain.
    EXPECT_TRUE(
        hasError({"templates/B.json: object \"B/(copy of A)\"", "template cycle: A -> B -> A"}))
        << allErrors();
}

TEST_F(SceneTest, TemplatesLoadOnceAcrossUses) {
    addTemplate("Coin", R"({"object": {"name": "Coin"}})");
    ASSERT_TRUE(loadObjects(
        R"({"template": "Coin"}, {"name": "S", "components": [{"type": "Spawner", "fields": {"spawn": "Coin"}}]})"))
        << allErrors();
    Object* fromField = roots[1]->getComponent<Spawner>()->spawn.get();
    // Asking by name gives the same pointer the field got, and one ready template serves both the
    // copy and the field.
    EXPECT_EQ(templates->forReference("Coin", {}, errors), fromField);
    EXPECT_EQ(templates->readyCount(), 1);
}

TEST_F(SceneTest, CopiesMultiplyingPastTheLimitAreAnError) {
    // Ten copies per level, five levels deep: 100000 objects would be made.
    for (int level = 0; level < 5; ++level) {
        std::string children;
        // The comma goes before each entry but the first, which keeps the list valid JSON.
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + R"({"template": "T)" +
                        std::to_string(level + 1) + "\"}";
        addTemplate("T" + std::to_string(level),
                    R"({"object": {"name": "N", "children": [)" + children + "]}}");
    }
    // T5 has no children and ends the chain, so the failure comes from the number of copies and
    // not from a missing template or a cycle.
    addTemplate("T5", R"({"object": {"name": "Leaf"}})");
    EXPECT_FALSE(loadObjects(R"({"template": "T0"})"));
    EXPECT_TRUE(hasError({"more than 20000 objects"})) << allErrors();
}

}  // namespace
}  // namespace scenetest
