#pragma once
// Files that must survive a crash, a full disk and a second copy of the game: whatever saves
// player data goes through here.
//
// - replace(): the new contents go to "<file>.tmp-<pid>", are flushed, and are renamed over
//   the file; the folder is flushed too. The file on disk is always the old or the new one.
// - A FileLock holds an exclusive advisory lock on the file it opened, for this process: other
//   processes (another copy of the game) see it, this one never conflicts with itself. replace()
//   hands the lock over to the new file (the temporary is locked before it is renamed in), so a
//   running game keeps its file locked across saves and a second copy can tell.
// - Temporaries left by an interrupted save are stray only when no live writer holds them:
//   a writer locks its temporary from the moment it creates it.
// - keepAside() renames an unusable regular file to "<file>.corrupt-<UTC time>" so a person
//   can look at it; nothing else is ever renamed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::durable_file {

/// An open descriptor with an exclusive lock on its file (none when default-made).
class FileLock {
  public:
    FileLock() = default;
    explicit FileLock(int fd) : fd_(fd) {}
    ~FileLock();
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void release();

  private:
    int fd_ = -1;
};

/// What an existing path is, for a store about to read it.
enum class PathKind { Missing, Regular, Other, Unknown };
PathKind kindOf(const std::filesystem::path& file, std::string& problem);

/// Opens the regular file `file` for reading and tries to lock it. `lock` holds the lock
/// on success; it is left empty with `busy` true when another live process holds it.
/// Returns the contents, or nullopt with `problem` set when the file can't be read.
std::optional<std::string> readAndLock(const std::filesystem::path& file, FileLock& lock,
                                       bool& busy, std::string& problem);

/// True when another live process holds the lock of the existing file `file`. Never ask it
/// of a file this process holds: the probe's close would drop the lock.
bool lockedElsewhere(const std::filesystem::path& file);

/// Replaces `target` with `text` durably (see above). On success `lock` holds the lock of the
/// new file and `warning` may say the folder could not be flushed. On failure returns false
/// with `error` naming the failed step and its reason; the old file and `lock` are untouched.
bool replace(const std::filesystem::path& target, std::string_view text, FileLock& lock,
             std::string& error, std::string& warning);

/// Removes the temporaries of `file` that no live writer holds; returns the removed paths.
std::vector<std::filesystem::path> removeStrayTemporaries(const std::filesystem::path& file);

/// Renames the regular file `file` aside. Returns the backup path, or nullopt with `error`
/// set (a file that is not regular is never renamed).
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file,
                                               std::string& error);

/// `"path"`, for log lines.
std::string quoted(const std::filesystem::path& p);

}  // namespace platform::durable_file
