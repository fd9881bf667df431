// Hostile input: limits of the JSON reader, and the fuzzer's seed corpus through every path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../../fuzz/scene_fuzz_target.h"
#include "platform/core/log.h"
#include "platform/scene/json_parse.h"

namespace scenetest {
namespace {

using platform::Json;

TEST(JsonLimits, OversizedOrMalformedInputIsAnError) {
    struct Case {
        std::string text;
        const char* fragment;
    };
    // The sizes go well past the limits: 200 levels against 64, and 70000 characters against
    // 65536, for a value and for a key. The last two texts aren't valid UTF-8: 0xff can't occur in
    // it, and 0xc3 needs a continuation byte, which 0x28 is not.
    const std::vector<Case> cases = {
        {std::string(200, '[') + std::string(200, ']'), "nested deeper than 64"},
        {"{\"a\": \"" + std::string(70000, 'x') + "\"}", "longer than 65536"},
        {"{\"" + std::string(70000, 'k') + "\": 1}", "longer than 65536"},
        {"[1e999]", "overflow"},
        {"{\"a\": 1, \"a\": 2}", "appears twice"},
        {"{\"a\": [1, 2", "not valid JSON"},
        {"\xff\xfe", "not valid JSON"},
        {"[\"\xc3\x28\"]", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Json out;
        std::string error;
        EXPECT_FALSE(platform::parseJson(c.text, out, error)) << c.text.substr(0, 40);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // A failed parse must not hand back a half-built value.
        EXPECT_TRUE(out.is_null());
    }
    Json out;
    std::string error;
    platform::JsonLimits small;
    small.maxValues = 3;
    EXPECT_FALSE(platform::parseJson("[1, 2, 3]", out, error, small));
    // "[1, 2]" is 6 bytes long, so it breaks this limit while holding fewer values than the text
    // before.
    small.maxBytes = 4;
    EXPECT_FALSE(platform::parseJson("[1, 2]", out, error, small));
    // Parsed with the default limits again; both comment styles are accepted and add no elements.
    EXPECT_TRUE(platform::parseJson("// comment\n{\"a\": [1, /* two */ 2]}", out, error)) << error;
    EXPECT_EQ(out["a"].size(), 2u);
}

TEST(FuzzCorpus, EveryInputLoadsWithoutCrashing) {
    platform::log::Capture quiet;  // the inputs are meant to be full of errors
    // Raised for the loop and put back to Info after it, so that later tests in the same process
    // log normally.
    platform::log::setQuietBelow(static_cast<platform::LogLevel>(99));
    int inputs = 0;
    for (const auto& e : std::filesystem::directory_iterator(QUIVER_FUZZ_CORPUS)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        const std::string data = s.str();
        // Nothing is expected of the result: bad input may be refused, and the test fails by
        // crashing. data keeps the bytes alive during the call.
        scenefuzz::runInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
        ++inputs;
    }
    platform::log::setQuietBelow(platform::LogLevel::Info);
    // Without this an empty corpus folder would pass unnoticed.
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace scenetest
