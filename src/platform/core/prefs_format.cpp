/*
 * Turns a map of preferences into the preference file's text and back. formatPrefs writes the
 * header and then one line per entry, passing keys and string values through escape. parsePrefs
 * walks the text line by line, checks the header and hands each later line to parseEntry, which
 * decodes the tokens with unescape and parseNumber. Escaped tokens hold no raw space or newline,
 * so one space can separate fields and a newline can end an entry. The first bad line ends the
 * parse, and none of the values read before it are returned.
 */
#include "platform/core/prefs_format.h"

#include <charconv>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kHeader = "quiver-prefs 1";
// No other string is written as this token: escape() doubles a backslash, so a real backslash
// followed by e comes out with two backslashes.
constexpr std::string_view kEmptyToken = "\\e";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ---- Escaping ----------------------------------------------------------------------------

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 multi-byte sequence starting at s[i], or 0 if there is none.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = at(0);
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        // A smaller second byte would be an overlong form of a character that fits in two bytes.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no UTF-16 surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        // The same overlong rule for four bytes; the 0xF4 limit below keeps the result at or under
        // U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test must come first, since at() reads without a bounds check.
    if (i + len > s.size() || at(1) < lo || at(1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (!isContinuation(at(k))) return 0;
    return len;
}

bool isPlainAscii(unsigned char c) {
    // Space is excluded because it separates the fields of a line, and the backslash because it
    // starts an escape.
    return c > 0x20 && c < 0x7F && c != '\\';
}

void appendHexEscape(std::string& out, unsigned char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    // High digit first: byte 0x1F is written as \x1F.
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

std::string escape(std::string_view s) {
    if (s.empty()) return std::string(kEmptyToken);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (isPlainAscii(c)) {
            out += s[i++];
        } else if (const std::size_t len = c >= 0x80 ? utf8SequenceLength(s, i) : 0; len > 0) {
            out += s.substr(i, len);
            i += len;
        } else {
            switch (c) {
                case '\\':
                    out += "\\\\";
                    break;
                case ' ':
                    out += "\\s";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    // Reached by other control bytes, 0x7F and bytes that start no valid sequence.
                    // Only this one byte is consumed, so a valid character right after a stray
                    // 0xFF is still written as is.
                    appendHexEscape(out, c);
            }
            ++i;
        }
    }
    return out;
}

int hexValue(char c) {
    // Both letter cases are read, although appendHexEscape() writes upper case.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Inverse of escape(); nullopt for anything escape() can't have written.
std::optional<std::string> unescape(std::string_view s) {
    if (s == kEmptyToken) return std::string();
    // Two spaces in a row in an entry line lead here with an empty key; a key that is really empty
    // is spelled with kEmptyToken.
    if (s.empty()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (isPlainAscii(c)) {
            out += s[i++];
            continue;
        }
        if (c >= 0x80) {
            const std::size_t len = utf8SequenceLength(s, i);
            if (len == 0) return std::nullopt;
            out += s.substr(i, len);
            i += len;
            continue;
        }
        // Refuses a raw space or control byte, and a backslash with nothing after it.
        if (c != '\\' || i + 1 >= s.size()) return std::nullopt;
        const char e = s[i + 1];
        i += 2;
        switch (e) {
            case '\\':
                out += '\\';
                break;
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // i is already past the x, so both digits must lie at i and i + 1.
                if (i + 2 > s.size()) return std::nullopt;
                const int h = hexValue(s[i]), l = hexValue(s[i + 1]);
                if (h < 0 || l < 0) return std::nullopt;
                out += static_cast<char>(h * 16 + l);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// ---- Numbers -----------------------------------------------------------------------------

template <typename T>
std::string formatNumber(T value) {
    char buf[64];
    // to_chars adds no terminator, so the string's length comes from result.ptr. The buffer is far
    // larger than the longest int or shortest-form float.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

template <typename T>
std::optional<T> parseNumber(std::string_view s) {
    T value{};
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole token: "3x" parses as 3 but stops at the x, so it is refused.
    // A value out of range for T sets ec.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// ---- File text ---------------------------------------------------------------------------

}  // namespace

std::string formatPrefs(const PrefValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            text += "int " + escape(key) + ' ' + formatNumber(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            text += "float " + escape(key) + ' ' + formatNumber(*f);
        } else {
            text += "string " + escape(key) + ' ' + escape(std::get<std::string>(value));
        }
        text += '\n';
    }
    return text;
}

namespace {

// Parses one entry line into `values`; returns what is wrong, or an empty string.
std::string parseEntry(std::string_view line, PrefValues& values) {
    const std::size_t a = line.find(' ');
    // With no first space, b takes npos from a, so the test below covers both cases. For "float
    // Speed 2.5", a is 5 and b is 11, which leaves the key at 6 to 10 and the value from 12.
    const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos)
        return "expected TYPE KEY VALUE";
    const std::string_view type = line.substr(0, a);
    const std::string_view valueText = line.substr(b + 1);
    const auto key = unescape(line.substr(a + 1, b - a - 1));
    if (!key) return "bad key";
    // Compared after decoding, so "A" and "\x41" count as the same key. Without this test emplace
    // would silently keep the first value.
    if (values.count(*key)) return "key appears twice";
    if (type == "int") {
        const auto v = parseNumber<int>(valueText);
        if (!v) return "bad integer";
        values.emplace(*key, *v);
    } else if (type == "float") {
        const auto v = parseNumber<float>(valueText);
        if (!v) return "bad float";
        values.emplace(*key, *v);
    } else if (type == "string") {
        auto v = unescape(valueText);
        if (!v) return "bad string";
        values.emplace(*key, std::move(*v));
    } else {
        return "unknown type";
    }
    return {};
}

}  // namespace

std::optional<PrefValues> parsePrefs(std::string_view text, std::string& problem) {
    // A byte-order mark is how some editors start a UTF-8 file: not part of the header.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Tested after the byte-order mark is removed, so a file holding nothing else also counts as
    // empty.
    if (text.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    // Every line that formatPrefs writes ends in a newline. Without this test, "int Life 35" cut
    // down to "int Life 3" would load as a wrong value.
    if (text.back() != '\n') {
        problem = "the last line is cut short";
        return std::nullopt;
    }
    PrefValues values;
    int lineNumber = 0;
    while (!text.empty()) {
        // Always finds a newline: the text ends in one, and removing whole lines from the front
        // keeps that true.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;
        // Can't eat part of a value, because escape() never writes a raw carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // tolerate CRLF
        std::string what;
        if (lineNumber == 1) {
            if (line != kHeader) what = "missing \"" + std::string(kHeader) + "\" header";
        } else {
            // A blank line is an error too, as it lacks the three fields.
            what = parseEntry(line, values);
        }
        if (!what.empty()) {
            problem = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace platform
