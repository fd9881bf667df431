#pragma once
// The preference file's text. One entry per line, sorted by key, every line ends in '\n':
//   quiver-prefs 1
//   float Speed 2.5
//   int Life 3
//   string Lang ru
// Keys and string values are escaped so any bytes survive: `\\` backslash, `\s` space,
// `\n` `\r` `\t`, `\xHH` for other control bytes and bytes that are not valid UTF-8, and a
// token that is exactly `\e` stands for the empty string. Valid UTF-8 is written as is.
// Floats are written in shortest round-trip form, so they read back bit for bit. Reading
// accepts CRLF line ends and a UTF-8 byte-order mark before the header.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The file text of `values`.
std::string formatPrefs(const PrefValues& values);

/// Strict: the whole text or nothing. On failure `problem` says where it went wrong.
std::optional<PrefValues> parsePrefs(std::string_view text, std::string& problem);

}  // namespace platform
