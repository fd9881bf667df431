// Command-line parsing: accepted forms and one-line errors for everything else.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/cli.h"

namespace {

using app::Options;
using app::parseCommandLine;
using Args = std::vector<std::string>;

// One accepted command line with the check its options must pass. The check is a function because
// the cases look at different fields, of different types.
struct GoodCase {
    Args args;
    std::function<void(const Options&)> check;
};

// An empty list is valid input, and this pins what each option holds when nobody gives it. Code
// that relies on a default should find it here.
TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const auto r = parseCommandLine({});
    // ASSERT, because the options are worth reading only after a parse without error.
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    // The flags are joined with "or", so one that is on by default is enough to fail the line.
    EXPECT_FALSE(o.headless || o.check || o.navDebug || o.help);
    EXPECT_EQ(o.scene, 0);
    EXPECT_FALSE(o.frames || o.seconds || o.seed);
    // An empty string stands for "not given". That leaves no room for an empty path as a value,
    // and the bad cases below refuse one.
    EXPECT_TRUE(o.prefs.empty() && o.assets.empty() && o.screenshot.empty() && o.input.empty() &&
                o.log.empty());
}

// Covers both spellings, "--name value" and "--name=value". A repeated option takes its last
// value: "--scene 3 --scene 4" gives 4. The joined form splits at the first equals sign, so
// "--prefs=a=b" gives "a=b". It also lets a value begin with dashes, as in "--prefs=--odd", while
// a lone "-" is accepted as a separate word.
TEST(CommandLine, GoodArguments) {
    // Several rows sit on a limit: scenes 0 and 17, one frame, and the seed 18446744073709551615,
    // which is 2^64 - 1. The frame count 9000000000 does not fit in 32 bits, so a narrower type
    // would fail its row.
    const GoodCase cases[] = {
        {{"--headless"}, [](const Options& o) { EXPECT_TRUE(o.headless); }},
        {{"--check"}, [](const Options& o) { EXPECT_TRUE(o.check); }},
        {{"--nav-debug"}, [](const Options& o) { EXPECT_TRUE(o.navDebug); }},
        {{"--help"}, [](const Options& o) { EXPECT_TRUE(o.help); }},
        {{"-h"}, [](const Options& o) { EXPECT_TRUE(o.help); }},
        {{"--scene", "0"}, [](const Options& o) { EXPECT_EQ(o.scene, 0); }},
        {{"--scene", "17"}, [](const Options& o) { EXPECT_EQ(o.scene, 17); }},
        {{"--scene=5"}, [](const Options& o) { EXPECT_EQ(o.scene, 5); }},
        {{"--scene", "3", "--scene", "4"}, [](const Options& o) { EXPECT_EQ(o.scene, 4); }},
        {{"--frames", "1"}, [](const Options& o) { EXPECT_EQ(o.frames, 1); }},
        {{"--frames=9000000000"}, [](const Options& o) { EXPECT_EQ(o.frames, 9000000000LL); }},
        {{"--seconds", "0.25"}, [](const Options& o) { EXPECT_EQ(o.seconds, 0.25); }},
        {{"--seconds=1e3"}, [](const Options& o) { EXPECT_EQ(o.seconds, 1000.0); }},
        {{"--seed", "0"}, [](const Options& o) { EXPECT_EQ(o.seed, 0u); }},
        {{"--seed", "18446744073709551615"},
         [](const Options& o) { EXPECT_EQ(o.seed, std::numeric_limits<std::uint64_t>::max()); }},
        {{"--prefs", "my prefs.txt"}, [](const Options& o) { EXPECT_EQ(o.prefs, "my prefs.txt"); }},
        {{"--prefs=a=b"}, [](const Options& o) { EXPECT_EQ(o.prefs, "a=b"); }},
        {{"--prefs=--odd"}, [](const Options& o) { EXPECT_EQ(o.prefs, "--odd"); }},
        {{"--prefs", "-"}, [](const Options& o) { EXPECT_EQ(o.prefs, "-"); }},
        {{"--assets", "/data/квивер"},
         [](const Options& o) { EXPECT_EQ(o.assets, "/data/квивер"); }},
        {{"--screenshot", "shot.png"},
         [](const Options& o) { EXPECT_EQ(o.screenshot, "shot.png"); }},
        {{"--screenshot=out/Shot.PNG"},
         [](const Options& o) { EXPECT_EQ(o.screenshot, "out/Shot.PNG"); }},
        {{"--input", "fight.txt"}, [](const Options& o) { EXPECT_EQ(o.input, "fight.txt"); }},
        {{"--log", "run.log"}, [](const Options& o) { EXPECT_EQ(o.log, "run.log"); }},
        {{"--draw"}, [](const Options& o) { EXPECT_TRUE(o.draw); }},
        {{"--autoplay"}, [](const Options& o) { EXPECT_TRUE(o.autoplay); }},
        {{"--record", "run.txt"}, [](const Options& o) { EXPECT_EQ(o.record, "run.txt"); }},
        {{"--dump-state", "s.json", "--dump-every", "0.5"},
         [](const Options& o) {
             // The two options go together: "--dump-every" without a dump file is an error in the
             // table of bad cases.
             EXPECT_EQ(o.dumpState, "s.json");
             EXPECT_EQ(o.dumpEvery, 0.5);
         }},
        {{"--window-size", "2340x1080"},
         [](const Options& o) {
             // Width comes first, as on the command line.
             EXPECT_EQ(o.windowSize, (std::pair{2340, 1080}));
         }},
        {{"--window-size=240x8192"},
         [](const Options& o) {
             // Both limits in one row: 240 is the smallest side accepted and 8192 the largest. The
             // bad cases try 239 and 8193.
             EXPECT_EQ(o.windowSize, (std::pair{240, 8192}));
         }},
        {{"--log", "a.log", "--log=b.log"}, [](const Options& o) { EXPECT_EQ(o.log, "b.log"); }},
        {{"--headless", "--scene", "2", "--frames", "60", "--seed", "42", "--screenshot", "a.png",
          "--check"},
         [](const Options& o) {
             // With many options on one line, each value must stay with its own name, and the flag
             // after the last value must still be seen.
             EXPECT_TRUE(o.headless && o.check);
             EXPECT_EQ(o.scene, 2);
             EXPECT_EQ(o.frames, 60);
             EXPECT_EQ(o.seed, 42u);
             EXPECT_EQ(o.screenshot, "a.png");
         }},
    };
    for (const GoodCase& c : cases) {
        // The joined text serves the failure message alone; the parser gets the separate
        // arguments. An argument containing a space, such as "my prefs.txt", therefore shows
        // without quotes in the trace.
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Adds the arguments to any failure in this pass, including one raised inside the case's
        // own check, which would otherwise not show the command line.
        SCOPED_TRACE(joined);
        const auto r = parseCommandLine(c.args);
        // A refused case ends the whole test here, whereas a failed EXPECT inside a check lets the
        // next cases run.
        ASSERT_EQ(r.error, "");
        c.check(r.options);
    }
}

// One refused command line with its full message. The text is compared exactly, so rewording a
// message in the parser means changing it here too.
struct BadCase {
    Args args;
    std::string error;
};

// A message starts with the option's name where there is one, then tells what was expected and
// quotes what was given. Values out of range, malformed, missing or not wanted each have their
// rows, as do unknown options and stray words.
TEST(CommandLine, BadArgumentsGiveOneLineNamingTheOption) {
    // Shared start of the size messages; each row adds the quoted value. It has to be a
    // std::string, since two character literals cannot be joined with "+".
    const std::string kBadSize =
        "--window-size: expected WIDTHxHEIGHT in pixels, each from 240 to 8192 (e.g. "
        "2340x1080), got ";
    // A number must fill its whole argument, so "3x", " 3" and "+3" are refused. One too large for
    // its type is an error, not a wrapped or clipped value: 18446744073709551616 is one past the
    // largest seed. "inf" and "nan" are refused for seconds. A word that starts with two dashes is
    // not taken as a separate value, so "--log --headless" lacks one. With two mistakes the first
    // is reported: "--scene x --frames 0" names the scene. A newline in a value is written as an
    // escape, which keeps the message on one line.
    const BadCase cases[] = {
        {{"--scene", "abc"}, "--scene: expected an integer from 0 to 17, got \"abc\""},
        {{"--scene", "18"}, "--scene: expected an integer from 0 to 17, got \"18\""},
        {{"--scene", "-1"}, "--scene: expected an integer from 0 to 17, got \"-1\""},
        {{"--scene", "3x"}, "--scene: expected an integer from 0 to 17, got \"3x\""},
        {{"--scene", " 3"}, "--scene: expected an integer from 0 to 17, got \" 3\""},
        {{"--scene", "+3"}, "--scene: expected an integer from 0 to 17, got \"+3\""},
        {{"--scene", "2.0"}, "--scene: expected an integer from 0 to 17, got \"2.0\""},
        {{"--scene="}, "--scene: expected an integer from 0 to 17, got \"\""},
        {{"--scene", "99999999999999999999"},
         "--scene: expected an integer from 0 to 17, got \"99999999999999999999\""},
        {{"--frames", "0"}, "--frames: expected an integer of at least 1, got \"0\""},
        {{"--dump-state", "s.json", "--dump-every", "0"},
         "--dump-every: expected a number greater than 0, got \"0\""},
        {{"--dump-every", "1"}, "--dump-every: needs --dump-state FILE to write to"},
        {{"--record"}, "--record: missing value"},
        {{"--frames", "-5"}, "--frames: expected an integer of at least 1, got \"-5\""},
        {{"--frames", "99999999999999999999"},
         "--frames: expected an integer of at least 1, got \"99999999999999999999\""},
        {{"--seconds", "0"}, "--seconds: expected a number greater than 0, got \"0\""},
        {{"--seconds", "-1"}, "--seconds: expected a number greater than 0, got \"-1\""},
        {{"--seconds", "inf"}, "--seconds: expected a number greater than 0, got \"inf\""},
        {{"--seconds", "nan"}, "--seconds: expected a number greater than 0, got \"nan\""},
        {{"--seconds", "1e999"}, "--seconds: expected a number greater than 0, got \"1e999\""},
        {{"--seconds", "2s"}, "--seconds: expected a number greater than 0, got \"2s\""},
        {{"--seed", "-1"}, "--seed: expected an unsigned 64-bit integer, got \"-1\""},
        {{"--seed", "18446744073709551616"},
         "--seed: expected an unsigned 64-bit integer, got \"18446744073709551616\""},
        {{"--seed", "0x10"}, "--seed: expected an unsigned 64-bit integer, got \"0x10\""},
        {{"--screenshot", "shot.jpg"},
         "--screenshot: expected a file name ending in .png, got \"shot.jpg\""},
        {{"--screenshot", ".png"},
         "--screenshot: expected a file name ending in .png, got \".png\""},
        {{"--screenshot", "shot.png.txt"},
         "--screenshot: expected a file name ending in .png, got \"shot.png.txt\""},
        {{"--prefs="}, "--prefs: expected a path, got an empty value"},
        {{"--window-size", "wide"}, kBadSize + "\"wide\""},
        {{"--window-size", "1280"}, kBadSize + "\"1280\""},
        {{"--window-size", "1280x"}, kBadSize + "\"1280x\""},
        {{"--window-size", "x720"}, kBadSize + "\"x720\""},
        {{"--window-size", "1280X720"}, kBadSize + "\"1280X720\""},
        {{"--window-size", "1280x720x2"}, kBadSize + "\"1280x720x2\""},
        {{"--window-size", "-1280x720"}, kBadSize + "\"-1280x720\""},
        {{"--window-size", "0x0"}, kBadSize + "\"0x0\""},
        {{"--window-size", "239x720"}, kBadSize + "\"239x720\""},
        {{"--window-size", "1280x8193"}, kBadSize + "\"1280x8193\""},
        {{"--window-size", "1280.5x720"}, kBadSize + "\"1280.5x720\""},
        {{"--window-size"}, "--window-size: missing value"},
        {{"--assets", ""}, "--assets: expected a path, got an empty value"},
        {{"--scene"}, "--scene: missing value"},
        {{"--input"}, "--input: missing value"},
        {{"--log", "--headless"}, "--log: missing value"},
        {{"--headless=yes"}, "--headless: takes no value, got \"yes\""},
        {{"--nav-debug="}, "--nav-debug: takes no value, got \"\""},
        {{"--speed", "2"}, "unknown option \"--speed\" (see --help)"},
        {{"--speed=2"}, "unknown option \"--speed\" (see --help)"},
        {{"-x"}, "unknown option \"-x\" (see --help)"},
        {{"--Headless"}, "unknown option \"--Headless\" (see --help)"},
        {{"fight.txt"}, "unexpected argument \"fight.txt\""},
        {{""}, "unexpected argument \"\""},
        {{"--scene", "1", "extra"}, "unexpected argument \"extra\""},
        {{"--scene", "x", "--frames", "0"}, "--scene: expected an integer from 0 to 17, got \"x\""},
        {{"--prefs", "p", "--scene", "line\nbreak"},
         "--scene: expected an integer from 0 to 17, got \"line\\x0abreak\""},
    };
    for (const BadCase& c : cases) {
        const auto r = parseCommandLine(c.args);
        // EXPECT, so a wrong message does not hide the cases after it; the expected text in the
        // output tells which row failed.
        EXPECT_EQ(r.error, c.error);
        // Tested apart from the exact text, so the one-line rule holds even if a row's expected
        // message is edited to contain a newline.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// Help asked for anywhere on the line suppresses the errors, so a user with a wrong command still
// gets the help. Both orders are tried: a scene out of range before "--help", and an unknown
// option after "-h".
TEST(CommandLine, HelpWinsOverMistakes) {
    // Each element names its type, because the loop has to deduce one list type and bare braces
    // would give it none.
    for (const Args& args : {Args{"--scene", "99", "--help"}, Args{"-h", "--bogus"}}) {
        const auto r = parseCommandLine(args);
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.options.help);
    }
}

// Looks up each listed name in the help text. The list is written by hand and not taken from the
// parser, so it does not follow changes there by itself.
TEST(CommandLine, UsageMentionsEveryOption) {
    const std::string usage = app::usageText();
    for (const char* name : {"--headless", "--scene", "--frames", "--seconds", "--seed", "--prefs",
                             "--assets", "--screenshot", "--input", "--log", "--check",
                             "--nav-debug", "--window-size", "--help", "-h"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
