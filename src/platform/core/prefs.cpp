#include "platform/core/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "quiver-prefs 1";
constexpr std::string_view kEmptyToken = "\\e";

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
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no UTF-16 surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > s.size() || at(1) < lo || at(1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (!isContinuation(at(k))) return 0;
    return len;
}

bool isPlainAscii(unsigned char c) {
    return c > 0x20 && c < 0x7F && c != '\\';
}

void appendHexEscape(std::string& out, unsigned char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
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
                    appendHexEscape(out, c);
            }
            ++i;
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Inverse of escape(); nullopt for anything escape() can't have written.
std::optional<std::string> unescape(std::string_view s) {
    if (s == kEmptyToken) return std::string();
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
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

template <typename T>
std::optional<T> parseNumber(std::string_view s) {
    T value{};
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// ---- File text ---------------------------------------------------------------------------

using ValueMap = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

std::string formatFile(const ValueMap& values) {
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

// Parses one entry line into `values`; returns what is wrong, or an empty string.
std::string parseEntry(std::string_view line, ValueMap& values) {
    const std::size_t a = line.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos)
        return "expected TYPE KEY VALUE";
    const std::string_view type = line.substr(0, a);
    const std::string_view valueText = line.substr(b + 1);
    const auto key = unescape(line.substr(a + 1, b - a - 1));
    if (!key) return "bad key";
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

// Strict: the whole file or nothing. On failure `problem` says where it went wrong.
std::optional<ValueMap> parseFile(std::string_view text, std::string& problem) {
    if (text.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    if (text.back() != '\n') {
        problem = "the last line is cut short";
        return std::nullopt;
    }
    ValueMap values;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // tolerate CRLF
        std::string what;
        if (lineNumber == 1) {
            if (line != kHeader) what = "missing \"" + std::string(kHeader) + "\" header";
        } else {
            what = parseEntry(line, values);
        }
        if (!what.empty()) {
            problem = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        }
    }
    return values;
}

// ---- Files -------------------------------------------------------------------------------

std::string errnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

std::string quotedPath(const fs::path& p) {
    // Built step by step: g++ 12 warns falsely (-Wrestrict) on "\"" + string.
    std::string quoted(1, '"');
    quoted += p.string();
    quoted += '"';
    return quoted;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Owns a POSIX file descriptor.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `text` to `tmp`, durable on disk; on failure returns the failed step (errno is set).
const char* writeDurably(const fs::path& tmp, std::string_view text) {
    // A leftover of ours is removed first so O_EXCL never follows a planted link.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return "removing the old temporary file";
    FileHandle file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.valid()) return "creating the temporary file";
    if (!writeAll(file.get(), text)) return "writing the temporary file";
    if (::fsync(file.get()) != 0) return "flushing the temporary file";
    if (!file.close()) return "closing the temporary file";
    return nullptr;
}

bool replaceAtomically(const fs::path& target, std::string_view text) {
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid());
    const char* failedStep = writeDurably(tmp, text);
    if (!failedStep && ::rename(tmp.c_str(), target.c_str()) != 0)
        failedStep = "renaming the temporary file over it";
    if (failedStep) {
        const std::string reason = errnoText();
        ::unlink(tmp.c_str());
        log::error("prefs: couldn't save " + quotedPath(target) + ": " + failedStep + ": " +
                   reason);
        return false;
    }
    // The new file is in place; syncing the folder makes the rename itself survive a crash.
    const fs::path folder = folderOf(target);
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || ::fsync(dir.get()) != 0)
        log::warning("prefs: saved " + quotedPath(target) + " but couldn't flush folder " +
                     quotedPath(folder) + ": " + errnoText());
    return true;
}

void removeStrayTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !entry.is_regular_file(ec)) continue;
        if (fs::remove(entry.path(), ec))
            log::info("prefs: removed stray temporary file " + quotedPath(entry.path()));
    }
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames a file we can't use so the player's data is kept for a human to look at.
void keepAside(const fs::path& file, const std::string& problem) {
    fs::path backup = file;
    backup += ".corrupt-" + utcTimestamp();
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(backup, ec)); ++n) {
        backup = file;
        backup += ".corrupt-" + utcTimestamp() + "-" + std::to_string(n);
    }
    fs::rename(file, backup, ec);
    if (ec) {
        log::error("prefs: " + quotedPath(file) + " is unusable (" + problem +
                   ") and couldn't be renamed to " + quotedPath(backup) + ": " + ec.message() +
                   "; using defaults");
        return;
    }
    log::warning("prefs: " + quotedPath(file) + " is unusable (" + problem + "); kept it as " +
                 quotedPath(backup) + " and using defaults");
}

std::optional<std::string> readWholeFile(const fs::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "can't be read: " + errnoText();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        problem = "read error";
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace

// ---- PreferenceStore ---------------------------------------------------------------------

bool PreferenceStore::open(const fs::path& file) {
    path_ = file;
    values_.clear();
    dirty_ = false;
    removeStrayTemporaries(file);

    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return true;

    std::string problem;
    std::optional<std::string> text;
    if (ec) {
        problem = "can't be examined: " + ec.message();
    } else if (status.type() != fs::file_type::regular) {
        problem = "not a regular file";
    } else {
        text = readWholeFile(file, problem);
    }
    std::optional<ValueMap> values;
    if (text) values = parseFile(*text, problem);
    if (!values) {
        keepAside(file, problem);
        return false;
    }
    values_ = std::move(*values);
    return true;
}

fs::path PreferenceStore::defaultPath() {
    char* folder = SDL_GetPrefPath("Quiver Studio", "quiver");
    if (!folder) {
        log::warning(std::string("prefs: no per-user folder (") + SDL_GetError() +
                     "); using ./prefs.txt");
        return fs::path(".") / "prefs.txt";
    }
    fs::path path = fs::path(folder) / "prefs.txt";
    SDL_free(folder);
    return path;
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PreferenceStore::getString(std::string_view key, std::string def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    put(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    put(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.count(key) > 0;
}

void PreferenceStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

namespace {
// Same type and same value; floats by bits, so -0 vs 0 is a change and NaN equals itself.
bool sameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

void PreferenceStore::put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

bool PreferenceStore::save() {
    if (path_.empty()) {
        log::error("prefs: save() called before open(); nothing written");
        return false;
    }
    if (!replaceAtomically(path_, formatFile(values_))) return false;
    dirty_ = false;
    return true;
}

}  // namespace platform
