// Every exit of the shipped run leads into a scene that exists: the scene after each scene
// that holds an exit is in the list with a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Comments in the file are accepted. Malformed JSON throws, which fails the test instead of
// yielding an empty document.
json readJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in, nullptr, true, true);
}

// Searches the object and then its children, to any depth. A missing list counts as empty, so
// plain objects need no special case.
bool holdsExit(const json& object) {
    for (const json& c : object.value("components", json::array()))
        if (c.value("type", "") == "GoNext") return true;
    for (const json& child : object.value("children", json::array()))
        if (holdsExit(child)) return true;
    return false;
}

TEST(GoNext, EveryExitOfTheShippedRunLeadsIntoAScene) {
    const fs::path assets = QUIVER_ASSETS;
    // Maps scene index to file name. Entries without a file are left out, and a repeated index
    // would overwrite its predecessor; the count of 18 notices both.
    std::map<int, std::string> files;
    const json list = readJson(assets / "scene_list.json");
    for (const json& s : list["scenes"])
        if (s.contains("file") && s["file"].is_string())
            files[s["index"].get<int>()] = s["file"].get<std::string>();
    ASSERT_EQ(files.size(), 18u) << "every scene of the list is made";
    int exits = 0;
    for (const auto& [index, file] : files) {
        bool exit = false;
        const json scene = readJson(assets / "scenes" / file);
        for (const json& o : scene["objects"]) exit = exit || holdsExit(o);
        if (!exit) continue;
        ++exits;
        // An exit leads to the next index, so one in scene 16 needs a file for scene 17.
        EXPECT_TRUE(files.count(index + 1)) << "the exit of scene " << index << " (" << file << ")";
    }
    EXPECT_EQ(exits, 15) << "levels 2-16 each have one";
    EXPECT_TRUE(files.count(17)) << "the end of the run";
}

}  // namespace
