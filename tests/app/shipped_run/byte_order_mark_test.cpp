// A UTF-8 byte-order mark, as some editors write one, is skipped by every data file reader.
#include <gtest/gtest.h>

#include "platform/physics/layer_table.h"
#include "platform/scene/file_source.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/localization.h"

using namespace platform;

namespace {
// Puts the three mark bytes in front of a scene, a phrase table and a layer table, each otherwise
// valid, and expects all three to be accepted.
const std::string kBom = "\xEF\xBB\xBF";
}

TEST(ByteOrderMark, IsSkippedByTheDataFileReaders) {
    {
        SceneContext context;
        context.files = memoryFiles({{"scenes/s.json", kBom + R"({"objects": [{"name": "A"}]})"}});
        LoadErrors errors;
        Json doc;
        // The check needs the document the read fills in, so && skips it after a failed read and
        // the first load error is printed.
        EXPECT_TRUE(readSceneFile(context, "scenes/s.json", doc, errors) &&
                    checkScene(context, "scenes/s.json", doc, errors))
            << (errors.errors().empty() ? "" : errors.errors()[0]);
    }
    std::string error;
    EXPECT_TRUE(parsePhraseTable(kBom + R"({"Start": "Start"})", error)) << error;
    EXPECT_TRUE(LayerTable::parse(kBom + R"({"layers": {"8": "Player"}})", error)) << error;
}
