/*
 * Parses JSON under limits on size, depth and number of values, and formats values for error
 * messages. The parser sends its events to BoundedSax, which checks them before passing them on to
 * nlohmann's DOM builder, so the tree stops growing at the first broken limit. A callback that
 * returns false ends the parse; the reason waits in error_, from where parseJson hands it to the
 * caller.
 */
#include "platform/scene/json_parse.h"

#include <cmath>
#include <set>
#include <vector>

namespace platform {

namespace {

// Wraps nlohmann's DOM builder and stops the parse as soon as a limit is crossed.
class BoundedSax {
  public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    BoundedSax(Json& out, const JsonLimits& limits) : dom_(out, false), limits_(limits) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& text) {
        if (!std::isfinite(v)) return fail("number " + inQuotes(text) + " is too large");
        return value() && dom_.number_float(v, text);
    }
    bool string(std::string& v) {
        if (v.size() > limits_.maxString)
            return fail("a string is longer than " + std::to_string(limits_.maxString) + " bytes");
        return value() && dom_.string(v);
    }
    bool binary(Json::binary_t& v) { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) {
        // The object counts as a value first and then as a level. Its own key set is pushed here
        // and popped by end_object, so keys_.back() belongs to the innermost open object.
        if (!value() || !open()) return false;
        keys_.emplace_back();
        return dom_.start_object(n);
    }
    bool key(std::string& k) {
        if (k.size() > limits_.maxString)
            return fail("a key is longer than " + std::to_string(limits_.maxString) + " bytes");
        // Only the innermost object's keys are compared: {"a": {"a": 1}} passes, while {"a": 1,
        // "a": 2} fails at the second key.
        if (!keys_.back().insert(k).second)
            return fail("key " + inQuotes(k) + " appears twice in one object");
        return dom_.key(k);
    }
    bool end_object() {
        keys_.pop_back();
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return value() && open() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        if (error_.empty()) {
            // nlohmann's message already names the line and column.
            std::string what = e.what();
            // The library's text starts with a tag such as "[json.exception.parse_error.101] ";
            // what follows the first "] " is kept, or the whole text if there is none.
            size_t colon = what.find("] ");
            error_ = "not valid JSON (byte " + std::to_string(position) +
                     "): " + (colon == std::string::npos ? what : what.substr(colon + 2));
        }
        return false;
    }
    const std::string& error() const { return error_; }

  private:
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    // Counts scalars, arrays and objects but not keys: {"a": [1, 2]} is four values.
    bool value() {
        if (++values_ > limits_.maxValues)
            return fail("more than " + std::to_string(limits_.maxValues) + " values");
        return true;
    }
    // With maxDepth 64 the 64th nested level is accepted and the 65th fails. end_object and
    // end_array step back down, so siblings don't add up.
    bool open() {
        if (++depth_ > limits_.maxDepth)
            return fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        return true;
    }

    Dom dom_;
    const JsonLimits& limits_;
    int depth_ = 0;
    std::size_t values_ = 0;
    std::vector<std::set<std::string>> keys_;
    std::string error_;
};

}  // namespace

bool parseJson(std::string_view text, Json& out, std::string& error, const JsonLimits& limits) {
    out = nullptr;
    if (text.size() > limits.maxBytes) {
        error = "file is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    BoundedSax sax(out, limits);
    // The two flags are strict, which refuses extra text after the document, and ignore_comments,
    // which lets comments through.
    bool ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json,
                              true, true);
    if (ok && sax.error().empty()) return true;
    error = sax.error().empty() ? std::string("not valid JSON") : sax.error();
    // The builder may have left a partial tree in `out`; the caller gets null instead.
    out = nullptr;
    return false;
}

std::string inQuotes(std::string_view text) {
    constexpr size_t kMax = 60;
    // The cut counts bytes and can split a UTF-8 character. The replace handler below then writes
    // a substitute character where dump would otherwise throw.
    std::string s(text.substr(0, kMax));
    std::string out = Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
    // size() - 1 is the position of the closing quote, so the dots land inside it: 70 bytes of
    // text give the first 60 and then the dots.
    if (text.size() > kMax) out.insert(out.size() - 1, "...");
    return out;
}

std::string describeJson(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + v.dump(-1, ' ', false, Json::error_handler_t::replace);
        case Json::value_t::string:
            return "the string " + inQuotes(v.get_ref<const std::string&>());
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a binary value";
    }
}

}  // namespace platform
