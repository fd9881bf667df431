#pragma once
// Reading JSON text with explicit limits, so a hostile or broken file is an error, never a
// crash or a runaway allocation. Comments (// and /* */) are allowed for designers.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;  // keeps the file's key order for readable errors

struct JsonLimits {
    std::size_t maxBytes = 8u << 20;    ///< whole text [bytes]
    int maxDepth = 64;                  ///< nested arrays and objects
    std::size_t maxString = 64u << 10;  ///< one string or key [bytes]
    std::size_t maxValues = 1'000'000;  ///< values in the whole document
};

/// Parses `text` into `out`. On failure returns false with `error` saying what and where
/// (byte offset); `out` is then null. Duplicate keys in one object and numbers that don't fit
/// a double are errors too.
bool parseJson(std::string_view text, Json& out, std::string& error, const JsonLimits& limits = {});

/// `text` in double quotes for a message: cut after 60 bytes, bad UTF-8 replaced.
std::string inQuotes(std::string_view text);

/// A short description of a JSON value's type for error messages ("a string", "an array").
std::string describeJson(const Json& value);

}  // namespace platform
