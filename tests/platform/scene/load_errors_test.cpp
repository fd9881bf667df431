// Bad scene files: each problem is reported with its file, object, component and field, and
// every problem of a file is reported, not just the first.
#include "scene_fixture.h"

namespace scenetest {
namespace {

// One bad scene: objects is the text put inside the scene's "objects" list, and the fragments must
// appear together in one error line. The views point at string literals, so they stay valid for
// the whole run.
struct BadCase {
    const char* what;
    const char* objects;
    std::vector<std::string_view> fragments;
};

// Joins the in-memory scene fixture with gtest's parameters, so each case starts with a new
// engine, file map and error list.
class BadScene : public SceneTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadScene, IsReportedWhereItIs) {
    const BadCase& c = GetParam();
    // Loop contains a copy of itself and serves the template cycle case; Plain has a Mover but no
    // Tracker, which the override case needs. For the other cases they are just there.
    addTemplate("Loop", R"({"object": {"name": "Loop", "children": [{"template": "Loop"}]}})");
    addTemplate("Plain", R"({"object": {"name": "Plain", "components": [{"type": "Mover"}]}})");
    EXPECT_FALSE(loadObjects(c.objects)) << c.what;
    bool found = false;
    for (const auto& line : errors.errors()) {
        // A line may start with the template's own file instead of the scene's, as for a missing
        // template, where the problem belongs to templates/Nope.json.
        bool all = line.rfind("scenes/s.json: ", 0) == 0 || line.rfind("templates/", 0) == 0;
        for (auto f : c.fragments) all = all && line.find(f) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << c.what << "\n" << allErrors();
    // load returns before buildScene when the check finds errors, so not even the sound objects of
    // the scene are made.
    EXPECT_EQ(t->objectCount(), 0u) << "a scene with errors creates nothing in play";
}

// A macro, because neighbouring string literals join at compile time and BadCase keeps a bare
// const char*. A function returning std::string would leave that pointer dangling. The Mover sits
// on child B, so reports must show the whole path A/B.
#define MOVER(fields)                                                                                \
    R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Mover", "fields": )" fields \
    "}]}]}"
// Puts the component on top object A itself, so a case can use "A" as a reference that exists and
// then go wrong in a later step, such as the component or method lookup.
#define KINDS(fields) R"({"name": "A", "components": [{"type": "AllKinds", "fields": )" fields "}]}"

// Several numbers sit just past a limit. 1e39 fits a double but not a float, whose largest value
// is about 3.4e38, so the field is named; 1e999 fits neither and fails while the JSON is read, so
// just the file is known. 256 is one past 255, 32 one past layer 31, and 9.3e18 is above the
// largest long long, about 9.22e18. Two cases share the input "Nope": one looks for the line about
// the template's file, the other for the line about the field that uses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScene,
    ::testing::Values(
        BadCase{"unknown component type",
                R"({"name": "A", "components": [{"type": "Nope"}]})",
                {"object \"A\", component \"Nope\": unknown component type"}},
        BadCase{"unknown field",
                MOVER(R"({"sped": 1})"),
                {"object \"A/B\", component Mover, field \"sped\": unknown field of Mover",
                 "speed, follow"}},
        BadCase{"wrong value type",
                MOVER(R"({"speed": "fast"})"),
                {"object \"A/B\", component Mover, field \"speed\": expected a number, got the "
                 "string \"fast\""}},
        BadCase{"huge number", MOVER(R"({"speed": 1e39})"), {"field \"speed\"", "too large"}},
        BadCase{"number beyond a double",
                MOVER(R"({"speed": 1e999})"),
                {"scenes/s.json: ", "overflow"}},
        BadCase{"integer out of range",
                KINDS(R"({"small": 256})"),
                {"field \"small\"", "outside 0 to 255"}},
        BadCase{
            "float beyond a long long", KINDS(R"({"big": 9.3e18})"), {"field \"big\"", "outside"}},
        BadCase{"fraction for an integer",
                KINDS(R"({"count": 1.5})"),
                {"field \"count\"", "whole number"}},
        BadCase{
            "bad colour", KINDS(R"({"tint": "#12345"})"), {"field \"tint\"", "expected a colour"}},
        BadCase{
            "colour part out of 0-1", KINDS(R"({"tint": [255, 0, 0]})"), {"field \"tint\"", "0-1"}},
        BadCase{"unknown enumeration name",
                KINDS(R"({"mood": "Happy"})"),
                {"field \"mood\"", "\"Happy\" is not one of: Calm, Angry, Sleepy"}},
        BadCase{"short vector", KINDS(R"({"offset": [1]})"), {"field \"offset\"", "2D vector"}},
        BadCase{"reference to nothing",
                MOVER(R"({"follow": "A/Ghost"})"),
                {"component Mover, field \"follow\": no object at \"A/Ghost\": \"A\" has no child "
                 "\"Ghost\""}},
        BadCase{
            "ambiguous path",
            R"({"name": "A", "components": [{"type": "Mover", "fields": {"follow": "B"}}]}, {"name": "B"}, {"name": "B"})",
            {"field \"follow\"", "ambiguous", "2 top objects named \"B\""}},
        BadCase{"component reference to an object without it",
                KINDS(R"({"mover": "A"})"),
                {"field \"mover\"", "\"A\" has no component Mover"}},
        BadCase{"record element",
                KINDS(R"({"table": [{"item": "A"}, {"item": "A", "weight": "x"}]})"),
                {"field \"table[1].weight\"", "expected a whole number"}},
        BadCase{"unknown record field",
                KINDS(R"({"table": [{"itme": "A"}]})"),
                {"field \"table[0].itme\"", "unknown field"}},
        BadCase{"missing template",
                KINDS(R"({"spawn": "Nope"})"),
                {"templates/Nope.json: file not found"}},
        BadCase{"template with errors named",
                KINDS(R"({"spawn": "Nope"})"),
                {"field \"spawn\"", "template \"Nope\" has errors"}},
        BadCase{"unsafe template name",
                KINDS(R"({"spawn": "../secret"})"),
                {"field \"spawn\"", "bad template name"}},
        BadCase{"template cycle", R"({"template": "Loop"})", {"template cycle: Loop -> Loop"}},
        BadCase{
            "unbound method",
            KINDS(R"({"onClick": [{"target": "A", "component": "AllKinds", "method": "Fire"}]})"),
            {"field \"onClick[0]\"", "component AllKinds of \"A\" has no method \"Fire\""}},
        BadCase{"binding to a missing component",
                KINDS(R"({"onClick": [{"target": "A", "component": "Mover", "method": "Stop"}]})"),
                {"field \"onClick[0]\"", "\"A\" has no component Mover"}},
        BadCase{"binding without target",
                KINDS(R"({"onClick": [{"component": "Mover", "method": "Stop"}]})"),
                {"field \"onClick[0]\"", "no target"}},
        BadCase{"unknown object key",
                R"({"name": "A", "postion": [1, 2]})",
                {"object \"A\": unknown key \"postion\""}},
        BadCase{"layer by name without the names file",
                R"({"name": "A", "layer": "Player"})",
                {"object \"A\"", "physics_layers.json"}},
        BadCase{"layer out of range",
                R"({"name": "A", "layer": 32})",
                {"object \"A\"", "outside 0-31"}},
        BadCase{"slash in a name", R"({"name": "A/B"})", {"has a \"/\""}},
        BadCase{"object without a name",
                R"({"tag": "X"})",
                {"object \"(object 1)\": an object needs a \"name\""}},
        BadCase{"transform key",
                R"({"name": "A", "transform": {"rotate": 4}})",
                {"object \"A\"", "unknown key \"rotate\""}},
        BadCase{
            "override of a missing component",
            R"({"name": "A", "children": [{"template": "Plain", "overrides": [{"type": "Tracker", "fields": {}}]}]})",
            {"object \"A/Plain\", component Tracker: the copy has no component of this type"}},
        BadCase{"overrides outside a copy",
                R"({"name": "A", "overrides": []})",
                {"only copies of templates"}}));

// Four mistakes in one file. The wrong speed must not stop the check of follow in the same
// component, and the unknown component on B must not stop the check of its child C.
TEST_F(SceneTest, ReportsEveryErrorOfAFile) {
    EXPECT_FALSE(loadObjects(R"(
        {"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast", "follow": "Nobody"}}]},
        {"name": "B", "components": [{"type": "NoSuchThing"}], "children": [{"name": "C", "tag": 5}]})"));
    EXPECT_TRUE(hasError({"object \"A\", component Mover, field \"speed\""})) << allErrors();
    EXPECT_TRUE(hasError({"object \"A\", component Mover, field \"follow\""})) << allErrors();
    EXPECT_TRUE(hasError({"object \"B\", component \"NoSuchThing\""})) << allErrors();
    EXPECT_TRUE(hasError({"object \"B/C\"", "\"tag\""})) << allErrors();
    // The exact count shows that no mistake is reported twice and that none causes a follow-up
    // error.
    EXPECT_EQ(errors.errors().size(), 4u) << allErrors();
}

// Files whose outer shape is wrong, so errors can name the file and the fault but not always an
// object.
TEST_F(SceneTest, BrokenFileShapes) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // The cases run from text that isn't JSON, through a wrong top level, to a wrong element in
    // the list. The repeated "objects" key must be refused, not settled by taking one of the two.
    for (const Case& c : {Case{"", "not valid JSON"}, Case{R"({"objects": [)", "not valid JSON"},
                          Case{R"([1, 2])", "a scene file is {\"objects\": [...]}"},
                          Case{R"({"objects": [], "extra": 1})", "unknown key \"extra\""},
                          Case{R"({"objects": {}})", "\"objects\" must be a list"},
                          Case{R"({"objects": [], "objects": []})", "appears twice"},
                          Case{R"({"objects": [7]})", "expected an object"}}) {
        // load adds to errors and doesn't clear it. Without this reset a line from an earlier
        // case, such as "not valid JSON", could satisfy a later one.
        errors = LoadErrors();
        EXPECT_FALSE(load(c.text)) << c.text;
        EXPECT_TRUE(hasError({"scenes/s.json", c.fragment})) << c.text << "\n" << allErrors();
    }
}

}  // namespace
}  // namespace scenetest
