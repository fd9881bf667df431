/*
 * Keeps typed preferences in memory between open() and save(), which move them from and to a text
 * file. open() also settles whether saving is possible: refusal_ blocks it for a path that isn't a
 * regular file, and readOnly_ blocks it while another copy holds the lock. An unusable file is set
 * aside and the store goes on empty. Getters and setters work on values_ alone, and dirty_ records
 * changes not yet saved.
 */
#include "platform/core/prefs.h"

#include <SDL.h>

#include <bit>
#include <cstdint>

#include "platform/core/log.h"

namespace platform {
namespace fs = std::filesystem;
using durable_file::quoted;

// ---- Opening -----------------------------------------------------------------------------

bool PreferenceStore::open(const fs::path& file) {
    // Everything from an earlier open() is dropped first, unsaved changes and the old file's lock
    // included.
    path_ = file;
    values_.clear();
    dirty_ = false;
    refusal_.clear();
    readOnly_ = false;
    lock_.release();

    std::string problem;
    const durable_file::PathKind kind = durable_file::kindOf(file, problem);
    if (kind == durable_file::PathKind::Other) {
        // A folder, a FIFO or a device is nobody's preference file: it is left as it is.
        refusal_ = quoted(file) + " " + problem;  // the caller says so: it knows who chose it
        return false;
    }
    std::optional<std::string> text;
    bool busy = false;
    if (kind == durable_file::PathKind::Regular)
        text = durable_file::readAndLock(file, lock_, busy, problem);
    if (busy) {
        readOnly_ = true;
        log::warning("prefs: " + quoted(file) +
                     " is in use by another running copy of the game; this one reads it but "
                     "saves nothing");
    } else {
        // Only the file's owner tidies up: a live copy's save in progress is never touched.
        for (const fs::path& stray : durable_file::removeStrayTemporaries(file))
            log::info("prefs: removed stray temporary file " + quoted(stray));
    }
    // A first run has no file yet: that is a success with no values and no lock held, which is why
    // save() checks for a lock again.
    if (kind == durable_file::PathKind::Missing) return true;

    std::optional<PrefValues> values;
    // If the file couldn't be read, text is empty and values stays empty too, so read and parse
    // failures share the path below.
    if (text) values = parsePrefs(*text, problem);
    if (!values) {
        // With the lock given up, a later save() must ask lockedElsewhere() again before it
        // writes.
        lock_.release();
        keepAside(problem);
        // False here still leaves a usable store: the getters return their defaults, and refusal_
        // stays empty, so it doesn't block a save.
        return false;
    }
    values_ = std::move(*values);
    return true;
}

void PreferenceStore::keepAside(const std::string& problem) {
    std::string error;
    if (auto backup = durable_file::keepAside(path_, error)) {
        log::warning("prefs: " + quoted(path_) + " is unusable (" + problem + "); kept it as " +
                     quoted(*backup) + " and using defaults");
        return;
    }
    log::error("prefs: " + quoted(path_) + " is unusable (" + problem +
               ") and couldn't be renamed aside: " + error + "; using defaults");
}

fs::path PreferenceStore::defaultPath() {
    char* folder = SDL_GetPrefPath("Quiver Studio", "quiver");
    if (!folder) {
        log::warning(std::string("prefs: no per-user folder (") + SDL_GetError() +
                     "); using ./prefs.txt");
        return fs::path(".") / "prefs.txt";
    }
    // Copied into a path before the string is freed, since SDL hands over ownership of it.
    fs::path path = fs::path(folder) / "prefs.txt";
    SDL_free(folder);
    return path;
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if gives null when the key holds another type, and nothing is converted: after
    // setInt("volume", 3), getFloat("volume", 0.5f) returns 0.5.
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
    // Deleting a key that isn't there is no change, so dirty_ stays as it was.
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
bool sameValue(const PrefValue& a, const PrefValue& b) {
    // Different types never match, so setFloat(key, 1) replaces a stored int 1. Equal indices also
    // mean that std::get<float>(b) below can't throw.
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
        // Setting the value already stored leaves dirty_ alone.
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
    // Set by open() when the path was a folder, device or the like; replacing it would destroy
    // something that isn't a preference file.
    if (!refusal_.empty()) {
        log::error("prefs: nothing saved: " + refusal_);
        return false;
    }
    if (readOnly_) return false;  // said once, when opened
    // Reached without a lock when the file was missing or set aside at open(). Skipping the test
    // could overwrite what another copy has saved since.
    if (!lock_.held() && durable_file::lockedElsewhere(path_)) {
        // The file appeared after we opened it, and another copy holds it.
        readOnly_ = true;
        log::warning("prefs: " + quoted(path_) +
                     " is in use by another running copy of the game; this one saves nothing");
        return false;
    }
    std::string error, warning;
    // Writes the whole set of values each time, whether or not dirty_ is set.
    if (!durable_file::replace(path_, formatPrefs(values_), lock_, error, warning)) {
        log::error("prefs: couldn't save " + quoted(path_) + ": " + error);
        return false;
    }
    if (!warning.empty()) log::warning("prefs: saved " + quoted(path_) + " but " + warning);
    // Cleared only after a successful replace, so changes still count as unsaved when a save
    // fails.
    dirty_ = false;
    return true;
}

}  // namespace platform
