// Declared field ranges are enforced by the scene check, naming file, object, component and
// field; the same declarations make the designer's reference of `quiver --components`.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/scene/file_source.h"
#include "platform/scene/scene_file.h"

using namespace platform;

namespace {

// Wraps one component in a minimal in-memory scene, loads it, and compares the load errors with
// what the declared range should give. Each case goes through twice, once with a value outside the
// range and once with one just inside it. A failed read skips the check, so the returned list then
// holds the read's own errors.
std::vector<std::string> checkOne(const std::string& component) {
    const std::string scene =
        R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}";
    SceneContext context;
    context.files = memoryFiles({{"scenes/s.json", scene}});
    LoadErrors errors;
    Json doc;
    if (readSceneFile(context, "scenes/s.json", doc, errors))
        checkScene(context, "scenes/s.json", doc, errors);
    return errors.errors();
}

}  // namespace

// The value is pasted in as raw JSON, which lets a case pass a number, an array or a list of
// objects; a text value would have to bring its own quotes.
std::string withField(const char* component, const char* field, const char* value) {
    return std::string(R"({"type": ")") + component + R"(", "fields": {")" + field + R"(": )" +
           value + "}}";
}

TEST(FieldRange, ValuesOutsideTheDeclaredRangeAreRefusedByName) {
    struct Case {
        const char* component;
        const char* field;
        const char* bad;
        const char* says;
        const char* edge;  // the edge of the range itself is fine
    };
    // Where the bound is exclusive, as in "must be > 0", the accepted value is a small positive
    // one, since 0 itself is refused.
    const Case cases[] = {
        {"NavMeshAgent", "radius", "-1", "must be > 0", "0.01"},
        {"PlayerAttack", "fireRate", "-2", "must be >= 0", "0"},
        {"Camera", "orthographicSize", "0", "must be > 0", "0.5"},
        {"AudioSource", "volume", "1.5", "must be 0 to 1", "1"},
        {"BoxCollider2D", "size", "[1, -3]", "must be >= 0", "[1, 0]"},
        {"ObjectRandomizer", "objectInfos", R"([{"weighting": -1}])", "must be >= 0",
         R"([{"weighting": 0}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const auto errors = checkOne(withField(c.component, c.field, c.bad));
        // Exactly one error: the bad value is reported once and nothing else in the scene is at
        // fault. It also guards the errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors[0];
        for (const char* part : {"scenes/s.json", "Thing", c.component, c.field, c.says})
            EXPECT_NE(line.find(part), std::string::npos) << line << " lacks " << part;
        EXPECT_TRUE(checkOne(withField(c.component, c.field, c.edge)).empty()) << c.edge;
    }
}
