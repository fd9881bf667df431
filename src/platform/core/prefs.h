#pragma once
// Player preferences: integers, floats and strings by key, kept in a small UTF-8 text file.
//
// The file's text is prefs_format.h's; it is written through durable_file.h, and the running
// game holds it locked: a second copy on the same file reads it but saves nothing.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/durable_file.h"
#include "platform/core/prefs_format.h"

namespace platform {

class PreferenceStore {
  public:
    /// Loads `file` if it exists (a missing file means every key is absent) and locks it.
    /// Stray temporary files of an interrupted save are removed first, unless a live copy of
    /// the game owns them. A regular file that can't be read or fails to parse is renamed
    /// aside (`<file>.corrupt-<UTC timestamp>`) with a warning and the store starts empty.
    /// A path that is not a regular file (a folder, a FIFO, a device) is refused: it is left
    /// alone, nothing is logged, refusal() says why and nothing is ever saved. Returns false
    /// in those two cases.
    /// Replaces all values; not dirty after.
    bool open(const std::filesystem::path& file);

    /// Why the opened path can never hold preferences ("\"path\" is a folder, not a file");
    /// empty when it can.
    const std::string& refusal() const { return refusal_; }
    /// True when another running copy of the game holds the file: values are read, and
    /// save() writes nothing and returns false.
    bool readOnly() const { return readOnly_; }

    /// Where the game keeps its preferences: SDL's per-user folder for the game plus
    /// "prefs.txt", or "./prefs.txt" when SDL can't give one.
    static std::filesystem::path defaultPath();

    /// Getters return `def` when the key is absent or holds another type.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = "") const;

    /// Setters take effect at once in memory; the file changes on the next save(). Setting a
    /// key that holds another type replaces it with the new type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// True after a set or delete that changed a value, until a successful save().
    bool dirty() const { return dirty_; }

    /// Writes every value to the opened file atomically (temporary file, fsync, rename, fsync
    /// of the folder): the file on disk is always either the old or the new one. On failure
    /// logs an error naming the path and returns false; values and dirty() are unchanged.
    /// A read-only store returns false without a word (it warned when opened).
    bool save();

    const std::filesystem::path& path() const { return path_; }

  private:
    using Value = PrefValue;

    void put(std::string_view key, Value value);
    void keepAside(const std::string& problem);

    std::filesystem::path path_;
    PrefValues values_;
    bool dirty_ = false;
    bool readOnly_ = false;
    std::string refusal_;
    durable_file::FileLock lock_;  ///< held on the file while this store owns it
};

}  // namespace platform
