// Sprite sheets as text: names, frames, pivots, errors; and every sheet the game ships.
#include <gtest/gtest.h>

#include <filesystem>

#include "nlohmann/json.hpp"
#include "platform/core/asset_store.h"
#include "platform/render/animator_controller.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_library.h"
#include "temp_assets.h"

using namespace platform;
using namespace rendertest;

namespace {

// Tests sprite sheets from single lookups up to the shipped art. Small sheets written to a
// temporary folder show how a name turns into a frame and which names are refused. Sheets given as
// inline JSON go straight to the parser, each with one mistake and a piece of the message it must
// produce. The last fixture lists the game's own asset folders, so a newly added sheet or
// controller is tested without touching this code.
TEST(SpriteLibraryTest, NamesPickFramesAndSequences) {
    TempAssets files;
    // Eight hex digits carry alpha and six mean opaque: "a" becomes 0xff000080 and "b" 0x00ff00ff.
    files.write("sprites/palettes/p.json", R"({"colors": {"a": "#ff000080", "b": "#00ff00"}})");
    // Each character is one pixel and "." is transparent. The sheet's own colours add to those of
    // the palette it names, and a sprite's pivot replaces the sheet's, as "big" shows.
    files.write("sprites/s.json", R"({"palette": "p", "colors": {"c": "#0000ff"}, "pivot": [0.5, 0],
      "sprites": {"walk": [["ab", "c."], ["ba", ".c"], ["cc", "cc"]],
                  "big": {"pivot": [0, 1], "frames": [["abc", "abc", "abc", "abc"]]}}})");
    SpriteLibrary lib(files.root() / "sprites");
    std::string error;
    auto f1 = lib.sprite("s/walk_1", error);
    ASSERT_TRUE(f1) << error;
    EXPECT_EQ(f1->name, "s/walk_1");
    EXPECT_EQ(f1->w, 2);
    EXPECT_EQ(f1->pivot, (Vec2{0.5f, 0}));
    // Frame 1's top-left pixel is 'b', green, opaque; its bottom-left is transparent.
    const Image& img = *f1->image;
    // A sprite's x and y give its place within the shared sheet image, so every pixel index has to
    // start from them.
    EXPECT_EQ(img.pixels[f1->y * img.width + f1->x], 0x00ff00ffu);
    EXPECT_EQ(img.pixels[(f1->y + 1) * img.width + f1->x], 0u);
    // A name without a number means frame 0.
    EXPECT_EQ(lib.sprite("s/walk", error)->name, "s/walk_0");
    EXPECT_EQ(lib.frames("s/walk", error).size(), 3u);
    auto big = lib.sprite("s/big_0", error);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->pivot, (Vec2{0, 1}));
    // Four rows at 16 pixels per world unit make a height of 0.25.
    EXPECT_FLOAT_EQ(big->worldSize().y, 4.0f / 16);
    EXPECT_EQ(big->image, f1->image);  // one image per sheet
    EXPECT_EQ(img.pixels[big->y * img.width + big->x], 0xff000080u);
}

// A sprite name that must fail, with a part of the message that has to explain why.
struct Missing {
    const char* name;
    const char* error;
};
class SpriteNameTest : public ::testing::TestWithParam<Missing> {};

TEST_P(SpriteNameTest, MissingOrUnsafeNamesAreErrors) {
    TempAssets files;
    // One sprite with one frame, so only "s/walk" and "s/walk_0" could be found.
    files.write("sprites/s.json", R"({"sprites": {"walk": [["."]]}})");
    SpriteLibrary lib(files.root() / "sprites");
    std::string error;
    EXPECT_EQ(lib.sprite(GetParam().name, error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The rows fail at different stages: no slash, unknown sprite, frame past the end, a frame number
// too large for 32 bits, no such sheet, and sheet names with dots, which are refused as names and
// not reported as unreadable files.
INSTANTIATE_TEST_SUITE_P(Names, SpriteNameTest,
                         ::testing::Values(Missing{"walk", "must be \"sheet/sprite\""},
                                           Missing{"s/run", "has no sprite \"run\""},
                                           Missing{"s/walk_1", "has no sprite \"walk_1\""},
                                           Missing{"s/walk_99999999999", "has no sprite"},
                                           Missing{"nosheet/walk", "cannot read"},
                                           Missing{"../s/walk", "is not a sprite sheet name"},
                                           Missing{"a.b/walk", "is not a sprite sheet name"}));

// The text must be well-formed JSON, since the test parses it first and a syntax error would throw
// there. Only the content may be wrong.
struct BadSheet {
    const char* json;
    const char* error;
};
class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheetTest, ErrorNamesThePlace) {
    std::string error;
    auto data = nlohmann::json::parse(GetParam().json);
    // The folder does not exist, so the row that asks for palette "none" cannot find one; the
    // other rows need no file.
    EXPECT_EQ(parseSpriteSheet(data, "bad", "/nonexistent", error), nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    // Besides the exact place, every message must name the sheet.
    EXPECT_NE(error.find("sprite sheet \"bad\""), std::string::npos) << error;
}

// Frames and rows count from 0 in the messages. In the first row ".." sets the width to 2, so
// "..." in row 1 is 3 wide.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheetTest,
    ::testing::Values(
        BadSheet{R"({})", "needs an object \"sprites\""},
        BadSheet{R"({"sprites": {"a": [["..", "..."]]}})",
                 "frame 0 of \"a\" row 1 is 3 wide, expected 2"},
        BadSheet{R"({"sprites": {"a": [["..", ".."], ["Z."]]}})",
                 "frame 1 of \"a\" row 0 uses 'Z'"},
        BadSheet{R"({"colors": {"ab": "#000000"}, "sprites": {}})", "palette key \"ab\""},
        BadSheet{R"({"colors": {"a": "red"}, "sprites": {}})", "colour of 'a'"},
        BadSheet{R"({"palette": "none", "sprites": {}})", "palette \"none\""},
        BadSheet{R"({"palette": "../x", "sprites": {}})", "must name files"},
        BadSheet{R"({"sprites": {"a": []}})", "needs a list of frames"},
        BadSheet{R"({"sprites": {"a": [[3]]}})", "row 0 is not a string"},
        BadSheet{R"({"sprites": {"a": {"pivot": 1, "frames": [["."]]}}})", "\"pivot\""}));

// Every sheet and controller the game ships must load: a broken art file fails here, not
// in front of a player.
class ShippedAssetsTest : public ::testing::Test {
  protected:
    ShippedAssetsTest() {
        store.setRoot(QUIVER_ASSETS);
        addRenderLoaders(store);
    }
    // Looks at one folder level only and keeps .json files, so a subfolder such as palettes is not
    // taken for a sheet. The stem is the asset name: "hero.json" gives "hero".
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(QUIVER_ASSETS) / folder))
            if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
        return names;
    }
    AssetStore store;
};

TEST_F(ShippedAssetsTest, EverySheetParses) {
    SpriteLibrary lib(std::filesystem::path(QUIVER_ASSETS) / "sprites");
    auto sheets = namesIn("sprites");
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_GE(sheets.size(), 15u);
    for (const auto& sheet : sheets) {
        std::string error;
        // An empty list stands for failure, with the reason in error.
        auto names = lib.spriteNames(sheet, error);
        EXPECT_FALSE(names.empty()) << sheet << ": " << error;
    }
}

TEST_F(ShippedAssetsTest, EveryControllerLoads) {
    for (const auto& name : namesIn("animations")) {
        std::string error;
        // A fresh error string per name, and a check that does not stop the test, so one run
        // reports every broken controller.
        auto c = store.get<AnimatorController>(name, error);
        EXPECT_TRUE(c) << error;
    }
}

// Listed by hand because a sheet can parse well and still lack a needed sprite. Numbered names
// also demand length: "hero/walk_3" needs at least four frames and "portal/open_2" three.
TEST_F(ShippedAssetsTest, TheFiguresTheGameNeedsExist) {
    for (const char* name : {"hero/idle_0",     "hero/walk_3",           "shots/arrow",
                             "pickups/coin1",   "pickups/coin2",         "pickups/coin4",
                             "pickups/heart",   "pickups/bomb",          "pickups/boot",
                             "pickups/bow",     "pickups/sandswirl",     "pickups/shotgun",
                             "pickups/wheel",   "hazards/spikes_hidden", "hazards/spikes_out",
                             "hazards/bush",    "portal/closed",         "portal/open_2",
                             "merchant/idle",   "ally/fire_idle",        "mummy/mummy_walk",
                             "sand/rock",       "dungeon/pillar",        "forest/tree",
                             "sand/ground_2",   "dungeon/ground",        "forest/ground",
                             "sand_giant/idle", "minotaur/idle",         "plant_boss/idle",
                             "big_ent/idle"}) {
        std::string error;
        EXPECT_TRUE(store.get<Sprite>(name, error)) << error;
    }
    std::string error;
    // At 16 pixels per unit these widths are 3 and 4 world units, so a redrawn frame of another
    // width would change the figure's size in the world.
    EXPECT_EQ(store.get<Sprite>("sand_giant/idle", error)->w, 48);
    EXPECT_EQ(store.get<Sprite>("big_ent/idle", error)->w, 64);
}

}  // namespace
