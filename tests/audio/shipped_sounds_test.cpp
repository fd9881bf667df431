// The shipped templates as the mix needs them: the nuke makes one blast, not one per enemy,
// and enemies are heard where they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// These tests read the shipped template JSON directly, without an engine: a template name becomes
// a path under the asset root, and the parsed object tree is searched, children included, for
// components of a type. The nuke test follows names in the nuke's fields to two more templates,
// while the enemy test walks the whole template folder and filters by tag.
json templateFile(const std::string& name) {
    std::ifstream in(fs::path(QUIVER_ASSETS) / "templates" / (name + ".json"));
    return json::parse(in, nullptr, true, true)["object"];
}

// Components of `type` anywhere in an object tree.
void collect(const json& object, const std::string& type, std::vector<json>& out) {
    for (const json& c : object.value("components", json::array()))
        if (c.value("type", "") == type) out.push_back(c.value("fields", json::object()));
    for (const json& child : object.value("children", json::array())) collect(child, type, out);
}

std::vector<json> components(const json& object, const std::string& type) {
    std::vector<json> out;
    collect(object, type, out);
    return out;
}

// Looks only at the root's own components. The pointer refers into the JSON passed in, so that
// value must outlive it; null means no such component.
const json* nukeFields(const json& nuke) {
    for (const json& c : nuke["components"])
        if (c["type"] == "PowerUpNuke") return &c["fields"];
    return nullptr;
}

}  // namespace

TEST(ShippedSounds, ANukeMakesOneBlastHoweverManyEnemiesItTakes) {
    const json nuke = templateFile("pickups/Nuke");
    const json* fields = nukeFields(nuke);
    ASSERT_NE(fields, nullptr);
    EXPECT_TRUE(components(templateFile((*fields)["explodeParticle"]), "AudioSource").empty())
        << "the burst made at every enemy must be silent";
    EXPECT_EQ(components(templateFile((*fields)["explodeSound"]), "AudioSource").size(), 1u);
}

TEST(ShippedSounds, EnemiesAreHeardWhereTheyAre) {
    int enemies = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(QUIVER_ASSETS) / "templates")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const json object = json::parse(in, nullptr, true, true)["object"];
        if (object.value("tag", "") != "Enemy") continue;
        for (const json& source : components(object, "AudioSource")) {
            ++enemies;
            // A source without the field counts as not spatial and fails.
            EXPECT_TRUE(source.value("spatial", false)) << entry.path();
        }
    }
    // Without this the test would pass if the walk met no enemy sound source at all.
    EXPECT_GT(enemies, 0);
}
