#pragma once
// The game's command line. Parsing only: nothing here opens files or starts anything.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// The least and the most pixels a side of the window may have (--window-size).
inline constexpr int kLeastWindowSide = 240;
inline constexpr int kMostWindowSide = 8192;

struct Options {
    bool headless = false;              ///< --headless: no window, no audio
    int scene = 0;                      ///< --scene N: first scene [0, 17]
    std::optional<long long> frames;    ///< --frames N: stop after N frames [>= 1]
    std::optional<double> seconds;      ///< --seconds S: stop after S unscaled seconds [> 0]
    std::optional<std::uint64_t> seed;  ///< --seed N: random seed
    std::string prefs;                  ///< --prefs PATH: preference file (empty: default)
    std::string assets;                 ///< --assets DIR: asset folder (empty: default)
    std::string screenshot;             ///< --screenshot FILE.png: picture of the last frame
    std::string input;                  ///< --input FILE: input script to replay
    std::string log;                    ///< --log FILE: also write the log here
    bool check = false;                 ///< --check
    bool navDebug = false;              ///< --nav-debug: draw the navigation mesh and paths
    bool draw = false;                  ///< --draw: draw every frame even when headless
    std::string dumpState;              ///< --dump-state FILE: the objects' state as JSON
    std::optional<double> dumpEvery;    ///< --dump-every S: one JSON line per S game seconds
    std::string record;                 ///< --record FILE: write the player's input as a script
    bool autoplay = false;              ///< --autoplay: the bot plays
    bool components = false;            ///< --components: print the component reference
    /// --window-size WxH: the window's (or the headless picture's) size in pixels, each
    /// side from 240 to 8192; unset: windowSizeFor (modules.h) decides.
    std::optional<std::pair<int, int>> windowSize;
    bool help = false;  ///< --help / -h
};

/// `error` is empty on success, otherwise one line naming the option and what is wrong.
/// With --help anywhere, `help` is set and other mistakes are not reported.
struct ParseResult {
    Options options;
    std::string error;
};

/// `args` excludes the program name. Both "--opt value" and "--opt=value" work; a repeated
/// option keeps its last value. A value may not start with "--" unless given as --opt=value.
ParseResult parseCommandLine(const std::vector<std::string>& args);

/// The --help text, several lines ending in '\n'.
std::string usageText();

}  // namespace app
