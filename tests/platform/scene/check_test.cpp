// `quiver --check` over whole asset folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/scene/check.h"
#include "platform/scene/scene_list_file.h"
#include "test_components.h"

namespace scenetest {
namespace {

// The test data folder that demoFiles reads; the tests edit its contents in memory and leave the
// folder itself alone.
const std::filesystem::path kDemo = std::filesystem::path(QUIVER_SCENE_TEST_DATA) / "demo";

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The demo folder in memory, with its broken scene taken out.
std::map<std::string, std::string> demoFiles() {
    std::map<std::string, std::string> files;
    // Keys are paths relative to the folder with forward slashes, so a lookup such as
    // files["scenes/demo.json"] works the same on Windows.
    for (const auto& e : std::filesystem::recursive_directory_iterator(kDemo))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), kDemo).generic_string()] = readFile(e.path());
    files.erase("scenes/broken.json");
    std::string& list = files["scene_list.json"];
    // The 21 characters replaced are "file": "broken.json" with its quotes. The data file has to
    // spell it exactly so, because replace throws when find returns npos. Without this edit the
    // list would still name the scene erased above.
    list.replace(list.find(R"("file": "broken.json")"), 21, R"("file": null)");
    return files;
}

// True when a single line holds all the fragments; fragments spread over several lines don't
// count.
bool hasLine(const std::vector<std::string>& lines,
             std::initializer_list<std::string_view> fragments) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](auto f) { return l.find(f) != l.npos; });
    });
}

// The whole shipped folder needs every game component registered, so `quiver --check` itself
// checks it; here only the list, which this folder owns.
TEST(Check, ShippedSceneListIsComplete) {
    LoadErrors errors;
    std::vector<SceneListEntry> entries;
    // gtest evaluates the streamed message only on failure, so front() isn't called on an empty
    // list when the read succeeds.
    EXPECT_TRUE(readSceneList(diskFiles(QUIVER_ASSETS), entries, errors))
        << errors.errors().front();
    EXPECT_EQ(entries.size(), 18u);
}

TEST(Check, CleanFolderPassesAndPlantedErrorsAreNamed) {
    auto files = demoFiles();
    CheckReport clean = checkAssets(memoryFiles(files));
    EXPECT_TRUE(clean.errors.empty()) << clean.errors.front();
    EXPECT_EQ(clean.scenes, 1);
    EXPECT_EQ(clean.templates, 2);

    std::string& demo = files["scenes/demo.json"];
    // "every": 2 is 10 characters long, so the swap leaves the rest of the JSON intact and puts a
    // string where a whole number is wanted.
    demo.replace(demo.find(R"("every": 2)"), 10, R"("every": "often")");
    std::string& coin = files["templates/Coin.json"];
    // Again the length matches the old text, 20 characters. The file stays valid JSON, but the
    // path now names a child that the coin doesn't have.
    coin.replace(coin.find(R"("peer": "Coin/Shine")"), 20, R"("peer": "Coin/Glow")");
    files["templates/Unused.json"] =
        R"({"object": {"name": "U", "components": [{"type": "Mover", "fields": {"sped": 1}}]}})";
    CheckReport bad = checkAssets(memoryFiles(files));
    EXPECT_TRUE(hasLine(bad.errors, {"scenes/demo.json: object \"Spawner\", component Spawner, "
                                     "field \"every\": expected a whole number"}));
    EXPECT_TRUE(hasLine(bad.errors, {"templates/Coin.json: object \"Coin\", component Tracker, "
                                     "field \"peer\": no object at \"Coin/Glow\""}));
    // Templates no scene uses are checked too.
    EXPECT_TRUE(hasLine(bad.errors,
                        {"templates/Unused.json: object \"U\", component Mover, field \"sped\""}));
    // Each problem is reported once, even though two files reach the broken coin.
    EXPECT_EQ(std::count_if(bad.errors.begin(), bad.errors.end(),
                            [](const std::string& e) { return e.find("Coin/Glow") != e.npos; }),
              1);

    log::Capture capture;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quiver_check_test";
    // Clears what an interrupted earlier run may have left, since a stale file would be checked
    // along with the new ones.
    std::filesystem::remove_all(dir);
    for (const auto& [name, text] : files) {
        // The keys contain subfolders, and ofstream doesn't create missing folders.
        std::filesystem::create_directories((dir / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // runCheck reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // The same planted errors now go through real files: the result is 1 and the errors appear in
    // the log. These are EXPECTs, not ASSERTs, so the folder is removed even when one fails.
    EXPECT_EQ(runCheck(dir), 1);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "field \"every\""));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "errors"));
    std::filesystem::remove_all(dir);
}

TEST(Check, AssetsWithoutLoaderAreCheckedAgainstFiles) {
    auto files = demoFiles();
    // With no loader for Note, a file with the matching name is enough for "hero" to pass,
    // whatever its folder or extension. "ghost" has no such file and gives a warning, not an
    // error.
    files["sprites/hero.png"] = "";
    files["scenes/demo.json"] = R"({"objects": [{"name": "A", "components": [
        {"type": "AllKinds", "fields": {"note": "hero"}}, {"type": "AllKinds", "fields": {"note": "ghost"}}]}]})";
    CheckReport r = checkAssets(memoryFiles(files));
    EXPECT_TRUE(r.errors.empty());
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("cannot check Note \"ghost\""), std::string::npos)
        << r.warnings[0];

    // With a loader the check is real: a name the loader refuses is an error.
    CheckReport loaded = checkAssets(memoryFiles(files), [](Engine& e) {
        e.assets().addLoader<Note>(
            [](const std::string& name, std::string& error) -> std::shared_ptr<const Note> {
                if (name == "hero") return std::make_shared<Note>();
                error = "not in the phrase book";
                return nullptr;
            });
    });
    EXPECT_TRUE(hasLine(
        loaded.errors, {"field \"note\": Note \"ghost\" can't be loaded: not in the phrase book"}));
    // "hero" loads, so "ghost" accounts for the single error.
    EXPECT_EQ(loaded.errors.size(), 1u);
}

}  // namespace
}  // namespace scenetest
