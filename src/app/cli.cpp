/*
 * Turns the argument list into Options by way of a table that ties each option name to a function
 * which checks and stores its value. parseCommandLine walks the arguments, applyArgument finds the
 * row and the value, and the row's function answers with an error text or an empty string. A value
 * is stored only after it passes its check, so a rejected one leaves the option as it was. Parsing
 * carries on after an error, but only the first is reported.
 */
#include "app/cli.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// Shows a value inside an error line: quoted, with anything unprintable escaped so the
// message stays on one line.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        // As a plain char, a byte of 0x80 or more may be negative and would pass for a control
        // character. Unsigned, it goes through untouched, which keeps UTF-8 names readable.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            constexpr char kDigits[] = "0123456789abcdef";
            out += "\\x";
            // Two hex digits, high half first: a tab, 0x09, comes out as \x09.
            out += kDigits[c >> 4];
            out += kDigits[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Whole string or nothing: no sign for unsigned, no spaces, no trailing junk, no overflow.
template <typename T>
std::optional<T> parseWhole(std::string_view s) {
    T value{};
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12x" parses as 12 and is
    // refused only because the end was not reached. The error code covers empty text and overflow.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string expected(std::string_view what, const std::string& value) {
    return "expected " + std::string(what) + ", got " + quoted(value);
}

bool endsWithPngIgnoringCase(std::string_view s) {
    constexpr std::string_view kExt = ".png";
    // Equal length is refused too: ".png" alone has no name before the ending.
    if (s.size() <= kExt.size()) return false;
    const std::string_view tail = s.substr(s.size() - kExt.size());
    for (std::size_t i = 0; i < kExt.size(); ++i) {
        // Lowers A to Z by hand, so the result does not depend on the locale.
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? char(tail[i] - 'A' + 'a') : tail[i];
        if (c != kExt[i]) return false;
    }
    return true;
}

// Each returns what is wrong with `v`, or an empty string after storing it.
using Apply = std::string (*)(Options&, const std::string& v);

std::string applyScene(Options& o, const std::string& v) {
    const auto n = parseWhole<int>(v);
    if (!n || *n < 0 || *n > 17) return expected("an integer from 0 to 17", v);
    o.scene = *n;
    return {};
}

std::string applyFrames(Options& o, const std::string& v) {
    const auto n = parseWhole<long long>(v);
    if (!n || *n < 1) return expected("an integer of at least 1", v);
    o.frames = *n;
    return {};
}

std::string applySeconds(Options& o, const std::string& v) {
    const auto s = parseWhole<double>(v);
    // from_chars accepts "inf" and "nan" for a double. The finite test is needed because NaN <= 0
    // is false and would get through.
    if (!s || !std::isfinite(*s) || *s <= 0) return expected("a number greater than 0", v);
    o.seconds = *s;
    return {};
}

std::string applySeed(Options& o, const std::string& v) {
    const auto n = parseWhole<std::uint64_t>(v);
    if (!n) return expected("an unsigned 64-bit integer", v);
    o.seed = *n;
    return {};
}

std::string applyDumpEvery(Options& o, const std::string& v) {
    const auto s = parseWhole<double>(v);
    if (!s || !std::isfinite(*s) || *s <= 0) return expected("a number greater than 0", v);
    o.dumpEvery = *s;
    return {};
}

std::string applyWindowSize(Options& o, const std::string& v) {
    constexpr int kMin = kLeastWindowSide, kMax = kMostWindowSide;
    const std::size_t x = v.find('x');
    // Splits at the first x, so "800x600x2" leaves "600x2" for the height, which is refused as not
    // a whole number. Without an x both halves are empty and fail the same test below.
    const auto w = x == std::string::npos ? std::nullopt : parseWhole<int>(v.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : parseWhole<int>(v.substr(x + 1));
    if (!w || !h || *w < kMin || *w > kMax || *h < kMin || *h > kMax)
        return expected("WIDTHxHEIGHT in pixels, each from " + std::to_string(kMin) + " to " +
                            std::to_string(kMax) + " (e.g. 2340x1080)",
                        v);
    o.windowSize = std::pair{*w, *h};
    return {};
}

std::string applyScreenshot(Options& o, const std::string& v) {
    if (!endsWithPngIgnoringCase(v)) return expected("a file name ending in .png", v);
    o.screenshot = v;
    return {};
}

// The member pointer is a template argument, so each path option gets a plain function of the type
// Apply, with no captured state.
template <std::string Options::*field>
std::string applyPath(Options& o, const std::string& v) {
    // Reached by "--log=" or by an empty argument after the option.
    if (v.empty()) return "expected a path, got an empty value";
    o.*field = v;
    return {};
}

// The value goes unused: applyArgument refuses one for a flag before calling this.
template <bool Options::*field>
std::string applyFlag(Options& o, const std::string&) {
    o.*field = true;
    return {};
}

struct OptionSpec {
    std::string_view name;
    // Decides whether applyArgument may take the next argument as this option's value.
    bool takesValue;
    Apply apply;
};

// The order of rows has no effect, since names are matched whole. Two rows may set the same field,
// as --help and -h do.
constexpr std::array kOptions = {
    OptionSpec{"--headless", false, applyFlag<&Options::headless>},
    OptionSpec{"--scene", true, applyScene},
    OptionSpec{"--frames", true, applyFrames},
    OptionSpec{"--seconds", true, applySeconds},
    OptionSpec{"--seed", true, applySeed},
    OptionSpec{"--prefs", true, applyPath<&Options::prefs>},
    OptionSpec{"--assets", true, applyPath<&Options::assets>},
    OptionSpec{"--screenshot", true, applyScreenshot},
    OptionSpec{"--input", true, applyPath<&Options::input>},
    OptionSpec{"--log", true, applyPath<&Options::log>},
    OptionSpec{"--check", false, applyFlag<&Options::check>},
    OptionSpec{"--nav-debug", false, applyFlag<&Options::navDebug>},
    OptionSpec{"--draw", false, applyFlag<&Options::draw>},
    OptionSpec{"--dump-state", true, applyPath<&Options::dumpState>},
    OptionSpec{"--dump-every", true, applyDumpEvery},
    OptionSpec{"--record", true, applyPath<&Options::record>},
    OptionSpec{"--autoplay", false, applyFlag<&Options::autoplay>},
    OptionSpec{"--components", false, applyFlag<&Options::components>},
    OptionSpec{"--window-size", true, applyWindowSize},
    OptionSpec{"--help", false, applyFlag<&Options::help>},
    OptionSpec{"-h", false, applyFlag<&Options::help>},
};

// Exact match only, so a shortened name such as "--head" is unknown. The result points into the
// constant table and stays valid.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions)
        if (spec.name == name) return &spec;
    return nullptr;
}

// Applies the argument at `i` (and its value, advancing `i`); returns the error, if any.
std::string applyArgument(const std::vector<std::string>& args, std::size_t& i, Options& o) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" are too short to be options and end up here as well.
    if (arg.size() < 2 || arg[0] != '-') return "unexpected argument " + quoted(arg);
    // Only names with two dashes are split, so "-h=1" is looked up whole and is unknown. The first
    // equals sign counts: "--log=a=b" gives the value "a=b". With no sign, eq is npos and the
    // substr below takes the whole argument.
    const std::size_t eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, eq);
    const OptionSpec* spec = findOption(name);
    if (!spec) return "unknown option " + quoted(name) + " (see --help)";
    const std::string prefix = name + ": ";
    if (!spec->takesValue) {
        if (eq != std::string::npos)
            return prefix + "takes no value, got " + quoted(arg.substr(eq + 1));
        return spec->apply(o, {});
    }
    std::string value;
    // The next argument is the value unless it starts with two dashes. "--seconds -1" therefore
    // gets the range error, while "--log --draw" reports a missing value and leaves --draw to be
    // read as an option. A value that does start with two dashes has to use the equals form.
    if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
    } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        // Moves the caller's index as well, so the value is not read again as an argument.
        value = args[++i];
    } else {
        return prefix + "missing value";
    }
    const std::string error = spec->apply(o, value);
    return error.empty() ? error : prefix + error;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The loop does not stop at an error, because a --help further on must still be seen.
        std::string error = applyArgument(args, i, result.options);
        if (result.error.empty()) result.error = std::move(error);
    }
    // Checked after the loop, since the two options may come in either order.
    if (result.error.empty() && result.options.dumpEvery && result.options.dumpState.empty())
        result.error = "--dump-every: needs --dump-state FILE to write to";
    // Asking for help wins over any mistake elsewhere on the line.
    if (result.options.help) result.error.clear();
    return result;
}

// Kept in step with kOptions by hand: a new option needs a line here too, and limits such as 0 to
// 17 are repeated as plain text.
std::string usageText() {
    return "Usage: quiver [options]\n"
           "  --headless           run without a window or sound\n"
           "  --scene N            start in scene N (0 to 17, default 0)\n"
           "  --frames N           quit after N frames (at least 1)\n"
           "  --seconds S          quit after S seconds of unscaled time (more than 0)\n"
           "  --seed N             seed the random numbers (unsigned 64-bit integer)\n"
           "  --prefs PATH         preference file to use instead of the per-user one\n"
           "  --assets DIR         folder to load assets from\n"
           "  --screenshot FILE    save the last frame as a .png picture\n"
           "  --input FILE         replay the input script in FILE\n"
           "  --log FILE           also write the log to FILE\n"
           "  --check              run the checks and quit\n"
           "  --nav-debug          draw the navigation mesh and agents' paths\n"
           "  --draw               draw every frame, also headless\n"
           "  --dump-state FILE    write every active object's state as JSON when the run stops\n"
           "  --dump-every S       with --dump-state: one line of JSON per S game seconds\n"
           "  --record FILE        write the player's input as an input script\n"
           "  --autoplay           let the bot play (deterministic with --seed)\n"
           "  --components         list every component a scene may use, with its fields\n"
           "  --window-size WxH    window (or headless picture) size in pixels, e.g. 2340x1080\n"
           "  -h, --help           show this help and quit\n"
           "Options taking a value also accept --option=value.\n";
}

}  // namespace app
