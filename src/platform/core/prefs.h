#pragma once
// Player preferences: integers, floats and strings by key, kept in a small UTF-8 text file.
//
// File layout (one entry per line, sorted by key, every line ends in '\n'):
//   quiver-prefs 1
//   float Speed 2.5
//   int Life 3
//   string Lang ru
// Keys and string values are escaped so any bytes survive: `\\` backslash, `\s` space,
// `\n` `\r` `\t`, `\xHH` for other control bytes and bytes that are not valid UTF-8, and a
// token that is exactly `\e` stands for the empty string. Valid UTF-8 is written as is.
// Floats are written in shortest round-trip form, so they read back bit for bit.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PreferenceStore {
  public:
    /// Loads `file` if it exists (a missing file means every key is absent). Stray temporary
    /// files of an interrupted save are removed first. A file that can't be read or fails to
    /// parse is renamed aside (`<file>.corrupt-<UTC timestamp>`) with a warning and the store
    /// starts empty. Returns false only in that last case. Replaces all values; not dirty after.
    bool open(const std::filesystem::path& file);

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
    bool save();

    const std::filesystem::path& path() const { return path_; }

  private:
    using Value = std::variant<int, float, std::string>;

    void put(std::string_view key, Value value);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace platform
