// Every kind of designer field read from a scene file.
#include "scene_fixture.h"

namespace scenetest {
namespace {

TEST_F(SceneTest, ReadsEveryKindOfField) {
    // The loader writes the name into the text, so the check for "note hello" below proves that
    // the asset came from here and not just that the name was stored.
    t->assets().addLoader<Note>([](const std::string& name, std::string&) {
        auto n = std::make_shared<Note>();
        n->text = "note " + name;
        return std::shared_ptr<const Note>(n);
    });
    // Has to come before loadObjects, because load hands over the files map as it stands at that
    // moment.
    addTemplate("Coin", R"({"object": {"name": "Coin"}})");
    // Box refers to Target and Target/Child, which stand later in the same file, so references
    // must be resolved without regard to the order of objects. Box comes first and is therefore
    // roots[0].
    ASSERT_TRUE(loadObjects(R"(
        {"name": "Box", "components": [{"type": "AllKinds", "fields": {
            "flag": true, "count": -12, "small": 255, "speed": 2.5, "precise": 0.125, "label": "Привет",
            "offset": [1, -2], "point": [3, 4], "tint": "#ff000080", "mood": "Sleepy",
            "numbers": [1, 2, 3], "table": [{"item": "Target", "weight": 4}, {"item": null, "weight": 0},
                      {"item": {"template": "Coin"}, "weight": 1}],
            "other": "Target/Child", "mover": "Target", "spawn": "Coin", "note": "hello",
            "onClick": [{"target": "Target", "component": "Mover", "method": "Stop"}]}}]},
        {"name": "Target", "components": [{"type": "Mover"}], "children": [{"name": "Child"}]})"))
        << allErrors();
    auto* k = roots[0]->getComponent<AllKinds>();
    ASSERT_NE(k, nullptr);
    Object* target = find("Target");
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->count, -12);
    EXPECT_EQ(k->small, 255);
    EXPECT_FLOAT_EQ(k->speed, 2.5f);
    EXPECT_DOUBLE_EQ(k->precise, 0.125);
    EXPECT_EQ(k->label, "Привет");
    EXPECT_EQ(k->offset, Vec2(1, -2));
    // Two numbers are enough for a 3D position; z becomes 0.
    EXPECT_EQ(k->point, Vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(k->tint.r, 1);
    EXPECT_FLOAT_EQ(k->tint.g, 0);
    // The last two digits of the colour are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(k->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(k->mood, Mood::Sleepy);
    EXPECT_EQ(k->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(k->table.size(), 3u);
    EXPECT_EQ(k->table[0].item.get(), target);
    EXPECT_EQ(k->table[0].weight, 4);
    // An explicit null leaves the reference unset, which wasSet tells apart from a reference that
    // was given.
    EXPECT_FALSE(k->table[1].item.wasSet());
    ASSERT_TRUE(k->table[2].item);  // an object field may name a template
    EXPECT_TRUE(k->table[2].item->isTemplate());
    EXPECT_EQ(k->table[2].item->name(), "Coin");
    EXPECT_EQ(k->other.get(), target->find("Child"));
    // The file names just the object; the type of the field decides which component is taken from
    // it.
    EXPECT_EQ(k->mover.get(), target->getComponent<Mover>());
    ASSERT_TRUE(k->spawn);
    EXPECT_TRUE(k->spawn.get()->isTemplate());
    EXPECT_EQ(k->spawn.get()->name(), "Coin");
    ASSERT_TRUE(k->note);
    EXPECT_EQ(k->note.name, "hello");
    EXPECT_EQ(k->note->text, "note hello");
    ASSERT_EQ(k->onClick.size(), 1u);
    EXPECT_EQ(k->onClick[0].target.get(), target);
}

TEST_F(SceneTest, ObjectSettingsAndAlternativeValueForms) {
    // Gives load the layer names, so that "Player" below turns into 8. Child B uses the plain
    // number 3, which needs no names.
    files["physics_layers.json"] = R"({"layers": {"Default": 0, "Player": 8}})";
    ASSERT_TRUE(loadObjects(R"(
        {"name": "A", "tag": "Player", "layer": "Player", "active": false,
         "transform": {"position": [1, 2, 3], "rotation": 90, "scale": [2, 3]},
         "components": [{"type": "AllKinds", "enabled": false, "fields": {
             "tint": [0, 0.5, 1], "count": 4.0, "mover": {"object": "A/B", "type": "Mover"}}}],
         "children": [{"name": "B", "layer": 3, "transform": {"scale": 0.5}, "components": [{"type": "Mover"}]}]})"))
        << allErrors();
    // find("A/B") below searches from these same roots, so the path starts with the name of this
    // top object.
    Object& a = *roots[0];
    EXPECT_EQ(a.tag(), "Player");
    EXPECT_EQ(a.layer(), 8);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(a.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(a.transform().localRotationZ(), 90, 1e-4);
    // A scale of two numbers gets z = 1, whereas a missing z in a position is 0.
    EXPECT_EQ(a.transform().localScale(), Vec3(2, 3, 1));
    Object* b = find("A/B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->layer(), 3);
    // A single number scales all three axes alike.
    EXPECT_EQ(b->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    auto* k = a.getComponent<AllKinds>();
    EXPECT_FALSE(k->enabled());
    // Three colour parts mean full opacity, so alpha is 1.
    EXPECT_EQ(k->tint, (Color{0, 0.5f, 1, 1}));
    // 4.0 is accepted for an integer field because it has no fraction; 1.5 is refused in the load
    // error cases.
    EXPECT_EQ(k->count, 4);
    // The long form names the object and the component type explicitly and finds the same kind of
    // target as a bare path.
    EXPECT_EQ(k->mover.get(), b->getComponent<Mover>());
}

// No loader is registered here, so the name can't be turned into an asset. That is a warning and
// not an error: the scene still loads and the field stays empty.
TEST_F(SceneTest, AssetWithoutLoaderStaysEmptyWithWarning) {
    ASSERT_TRUE(loadObjects(
        R"({"name": "A", "components": [{"type": "AllKinds", "fields": {"note": "x"}}]})"))
        << allErrors();
    EXPECT_FALSE(roots[0]->getComponent<AllKinds>()->note);
    ASSERT_FALSE(errors.warnings().empty());
    EXPECT_NE(errors.warnings()[0].find("no loader for Note assets"), std::string::npos);
}

}  // namespace
}  // namespace scenetest
