// Physics layer names from assets/physics_layers.json, in each accepted shape.
#include <gtest/gtest.h>

#include "platform/scene/layer_names.h"

namespace scenetest {
namespace {

using namespace platform;

TEST(LayerNames, ReadsEveryShape) {
    // The shapes are number to name, name to number, a list of records, and a plain list where the
    // position is the number. In the last one ten empty names fill places 1 to 10, so Player lands
    // on 11.
    for (const char* text :
         {R"({"layers": {"0": "Default", "11": "Player"}})",
          R"({"layers": {"Default": 0, "Player": 11}})",
          R"({"layers": [{"name": "Default", "index": 0}, {"name": "Player", "index": 11}]})",
          R"(["Default", "", "", "", "", "", "", "", "", "", "", "Player"])"}) {
        LayerNames names;
        LoadErrors errors;
        names.load(memoryFiles({{LayerNames::kFile, text}}), errors);
        EXPECT_TRUE(errors.ok()) << text << "\n" << errors.errors().front();
        EXPECT_EQ(names.find("Player"), 11) << text;
        EXPECT_EQ(names.find("Default"), 0) << text;
        // Default is found at 0, so a missing name has to be something other than the number 0.
        EXPECT_FALSE(names.find("Ghost")) << text;
    }
}

TEST(LayerNames, MissingFileMeansNumbersOnlyAndBrokenFileIsAnError) {
    LayerNames names;
    LoadErrors errors;
    names.load(memoryFiles({}), errors);
    EXPECT_TRUE(errors.ok());
    EXPECT_FALSE(names.available());
    // The first load left errors empty, so both errors counted below come from this file: 40 is
    // beyond the last layer, 31, and true is neither a name nor a number.
    names.load(memoryFiles({{LayerNames::kFile, R"({"layers": {"Player": 40, "7": true}})"}}),
               errors);
    ASSERT_EQ(errors.errors().size(), 2u);
    EXPECT_NE(errors.errors()[0].find("outside 0-31"), std::string::npos);
    EXPECT_NE(errors.errors()[1].find("layer entry \"7\""), std::string::npos);
}

}  // namespace
}  // namespace scenetest
