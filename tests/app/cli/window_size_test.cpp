// Where the window's size comes from: the command line, the stored size of the last window,
// or 1280 x 720; headless pictures never take a stored size.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/modules.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace {

// Runs app::windowSizeFor over a table of cases, each pairing a command-line size and a stored
// size, either of which may be absent, with the size expected and whether a warning is due. The
// options, preference store and log capture are built anew for each row.
struct SizeCase {
    const char* what;
    bool headless;
    std::optional<std::pair<int, int>> option;
    // Width and height stand or fall together: a stored -5 x 900 must give 1280 x 720, not 1280 x
    // 900.
    std::optional<std::pair<int, int>> stored;
    std::pair<int, int> expected;
    bool warns;
};

TEST(WindowSize, TheCommandLineThenTheStoredSizeThenTheDefault) {
    using P = std::pair<int, int>;
    const SizeCase cases[] = {
        {"nothing stored", false, {}, {}, {1280, 720}, false},
        {"the last window's size", false, {}, P{1600, 900}, {1600, 900}, false},
        {"--window-size wins", false, P{2340, 1080}, P{1600, 900}, {2340, 1080}, false},
        {"headless ignores the stored size", true, {}, P{1600, 900}, {1280, 720}, false},
        {"headless takes --window-size", true, P{1024, 768}, {}, {1024, 768}, false},
        {"a stored size out of range", false, {}, P{-5, 900}, {1280, 720}, true},
        {"a stored size too large", false, {}, P{1600, 100000}, {1280, 720}, true},
    };
    for (const SizeCase& c : cases) {
        platform::log::Capture log;
        platform::PreferenceStore prefs;
        // Without a stored size both keys stay unset instead of being written as zero, so the
        // first case tests absent keys, which must fall back without a warning.
        if (c.stored) {
            prefs.setInt("WindowWidth", c.stored->first);
            prefs.setInt("WindowHeight", c.stored->second);
        }
        app::Options o;
        o.headless = c.headless;
        o.windowSize = c.option;
        EXPECT_EQ(app::windowSizeFor(o, prefs), c.expected) << c.what;
        EXPECT_EQ(log.contains(platform::LogLevel::Warning, "stored window size"), c.warns)
            << c.what;
    }
}

}  // namespace
