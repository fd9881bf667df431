#include "app/input_script.h"

#include <SDL.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace app {
namespace {

using Kind = InputCommand::Kind;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word; `rest` keeps what follows, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) ++end;
    rest = trim(s.substr(end));
    return s.substr(0, end);
}

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
            constexpr char kDigits[] = "0123456789abcdef";
            out += "\\x";
            out += kDigits[static_cast<unsigned char>(c) >> 4];
            out += kDigits[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::optional<double> parseNumber(std::string_view s) {
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> parseStickAxis(std::string_view s) {
    const auto v = parseNumber(s);
    if (!v || *v < -1 || *v > 1) return std::nullopt;
    return static_cast<float>(*v);
}

// A single printable ASCII character, or a name SDL knows ("Escape", "Space", "Left Shift").
bool isKeyName(const std::string& name) {
    if (name.size() == 1) return name[0] > 0x20 && name[0] < 0x7F;
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

// Fills the command's arguments from `args`; returns what is wrong, or an empty string.
std::string parseArguments(std::string_view command, std::string_view args, InputCommand& out) {
    if (command == "move" || command == "aim") {
        out.kind = command == "move" ? Kind::Move : Kind::Aim;
        std::string_view rest;
        const auto x = parseStickAxis(firstWord(args, rest));
        std::string_view tail;
        const auto y = parseStickAxis(firstWord(rest, tail));
        if (!x || !y || !tail.empty())
            return std::string(command) + " needs two numbers in [-1, 1], got " + quoted(args);
        out.x = *x;
        out.y = *y;
    } else if (command == "attack") {
        out.kind = Kind::Attack;
        if (args != "down" && args != "up") return "attack needs down or up, got " + quoted(args);
        out.down = args == "down";
    } else if (command == "click") {
        out.kind = Kind::Click;
        if (args.empty()) return "click needs the name of a button";
        out.name = args;
    } else if (command == "slider") {
        out.kind = Kind::Slider;
        const std::size_t split = args.find_last_of(" \t");
        const auto value =
            split == std::string_view::npos ? std::nullopt : parseNumber(args.substr(split + 1));
        if (!value || !std::isfinite(static_cast<float>(*value)))
            return "slider needs a name and then a number, got " + quoted(args);
        out.name = trim(args.substr(0, split));
        out.x = static_cast<float>(*value);
    } else if (command == "mouse") {
        if (args == "down" || args == "up") {
            out.kind = Kind::MouseButton;
            out.down = args == "down";
            return {};
        }
        out.kind = Kind::MouseMove;
        std::string_view rest, tail;
        const auto x = parseNumber(firstWord(args, rest));
        const auto y = parseNumber(firstWord(rest, tail));
        if (!x || !y || !tail.empty() || !std::isfinite(static_cast<float>(*x)) ||
            !std::isfinite(static_cast<float>(*y)))
            return "mouse needs down, up or two numbers (a point of the view), got " + quoted(args);
        out.x = static_cast<float>(*x);
        out.y = static_cast<float>(*y);
    } else if (command == "key") {
        out.kind = Kind::Key;
        out.name = args;
        if (!isKeyName(out.name)) return "key needs an SDL key name, got " + quoted(args);
    } else {
        return "unknown command " + quoted(command) +
               " (expected move, aim, attack, click, slider, key or mouse)";
    }
    return {};
}

std::string formatTime(double t) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, t);
    return std::string(buf, result.ptr);
}

// Parses one non-blank line. `previousTime` is the last good time before it and moves on to
// this line's time once that is good, even if the rest of the line is not.
std::string parseLine(std::string_view text, double& previousTime, InputCommand& out) {
    std::string_view rest;
    const std::string_view timeText = firstWord(text, rest);
    const auto time = parseNumber(timeText);
    if (!time || *time < 0) return "time must be a number >= 0, got " + quoted(timeText);
    if (*time < previousTime)
        return "time " + formatTime(*time) + " is earlier than the time before it (" +
               formatTime(previousTime) + ")";
    previousTime = out.time = *time;
    std::string_view args;
    const std::string_view command = firstWord(rest, args);
    if (command.empty()) return "missing command after the time";
    return parseArguments(command, args, out);
}

}  // namespace

std::optional<InputScript> parseInputScript(std::string_view text, const std::string& fileName,
                                            std::vector<std::string>& errors) {
    InputScript script;
    bool failed = false;
    double previousTime = 0;
    int lineNumber = 0;
    std::size_t errorCount = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;

        InputCommand command{};
        command.line = lineNumber;
        const std::string what = parseLine(line, previousTime, command);
        if (!what.empty()) {
            if (++errorCount <= kMaxScriptErrors)
                errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + what);
            failed = true;
        }
        if (what.empty()) script.commands.push_back(std::move(command));
    }
    if (errorCount > kMaxScriptErrors)
        errors.push_back("... and " + std::to_string(errorCount - kMaxScriptErrors) + " more");
    if (failed) return std::nullopt;
    return script;
}

std::optional<InputScript> loadInputScript(const std::string& path,
                                           std::vector<std::string>& errors) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        errors.push_back(path + ": can't read the file: it is a folder");
        return std::nullopt;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        errors.push_back(path + ": can't read the file: not a regular file");
        return std::nullopt;
    }
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxScriptBytes) {
        errors.push_back(path + ": can't read the file: " + std::to_string(size) +
                         " bytes, more than an input script may hold (" +
                         std::to_string(kMaxScriptBytes) + ")");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": can't read the file: " +
                         std::error_code(errno, std::generic_category()).message());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        errors.push_back(path + ": can't read the file");
        return std::nullopt;
    }
    return parseInputScript(text.str(), path, errors);
}

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

void InputScriptPlayer::deliverUntil(double unscaledTime,
                                     const std::function<void(const InputCommand&)>& sink) {
    while (next_ < script_.commands.size() && script_.commands[next_].time <= unscaledTime) {
        const InputCommand& command = script_.commands[next_++];
        sink(command);
    }
}

}  // namespace app
