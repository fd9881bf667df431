#include "platform/core/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace platform::durable_file {
namespace fs = std::filesystem;

namespace {

std::string errnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string temporaryPrefix(const fs::path& file) {
    return file.filename().string() + ".tmp-";
}

// Record locks belong to the process: a copy of the game never conflicts with itself, and
// another copy sees the lock. Closing any descriptor of a file drops this process's lock on
// it, so a file we hold is never opened a second time here.
bool tryLock(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd, F_SETLK, &fl) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool heldByAnotherProcess(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes `text` to `tmp`, locked and durable on disk; on failure returns the failed step
// (errno is set).
const char* writeDurably(const fs::path& tmp, std::string_view text, FileLock& out) {
    // A leftover of ours is removed first so O_EXCL never follows a planted link.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return "removing the old temporary file";
    FileLock file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file.held()) return "creating the temporary file";
    if (!tryLock(file.fd())) return "locking the temporary file";
    if (!writeAll(file.fd(), text)) return "writing the temporary file";
    if (::fsync(file.fd()) != 0) return "flushing the temporary file";
    out = std::move(file);
    return nullptr;
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

// ---- FileLock ----------------------------------------------------------------------------

FileLock::~FileLock() {
    release();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops its lock
    fd_ = -1;
}

// ---- Reading -----------------------------------------------------------------------------

PathKind kindOf(const fs::path& file, std::string& problem) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return PathKind::Missing;
    if (ec) {
        problem = "can't be examined: " + ec.message();
        return PathKind::Unknown;
    }
    if (status.type() == fs::file_type::regular) return PathKind::Regular;
    problem = status.type() == fs::file_type::directory ? "is a folder, not a file"
                                                        : "is not a regular file";
    return PathKind::Other;
}

std::optional<std::string> readAndLock(const fs::path& file, FileLock& lock, bool& busy,
                                       std::string& problem) {
    busy = false;
    // Non-blocking: a FIFO swapped in after the check must not hang the game.
    // Read and write: a write lock needs it. A file we may not write is read without a lock.
    FileLock in(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    const bool lockable = in.held();
    if (!lockable) in = FileLock(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!in.held() || ::fstat(in.fd(), &st) != 0) {
        problem = "can't be read: " + errnoText();
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    std::string text;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(in.fd(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = "read error: " + errnoText();
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    if (lockable && tryLock(in.fd()))
        lock = std::move(in);
    else
        busy = heldByAnotherProcess(in.fd());
    return text;
}

bool lockedElsewhere(const fs::path& file) {
    FileLock probe(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return probe.held() && heldByAnotherProcess(probe.fd());
}

// ---- Writing -----------------------------------------------------------------------------

bool replace(const fs::path& target, std::string_view text, FileLock& lock, std::string& error,
             std::string& warning) {
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid());
    FileLock fresh;
    const char* failedStep = writeDurably(tmp, text, fresh);
    if (!failedStep && ::rename(tmp.c_str(), target.c_str()) != 0)
        failedStep = "renaming the temporary file over it";
    if (failedStep) {
        error = std::string(failedStep) + ": " + errnoText();
        fresh.release();
        ::unlink(tmp.c_str());
        return false;
    }
    lock = std::move(fresh);  // the new file comes in locked; the old one's lock goes
    // The new file is in place; syncing the folder makes the rename itself survive a crash.
    const fs::path folder = folderOf(target);
    FileLock dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.held() || ::fsync(dir.fd()) != 0)
        warning = "couldn't flush folder " + quoted(folder) + ": " + errnoText();
    return true;
}

std::vector<fs::path> removeStrayTemporaries(const fs::path& file) {
    const std::string prefix = temporaryPrefix(file);
    std::vector<fs::path> removed;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !entry.is_regular_file(ec)) continue;
        if (lockedElsewhere(entry.path())) continue;  // a live writer's save in progress
        if (fs::remove(entry.path(), ec)) removed.push_back(entry.path());
    }
    return removed;
}

std::optional<fs::path> keepAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) &&
        !fs::is_regular_file(fs::status(file, ec))) {
        error = "not a regular file";
        return std::nullopt;
    }
    fs::path backup = file;
    backup += ".corrupt-" + utcTimestamp();
    for (int n = 2; fs::exists(fs::symlink_status(backup, ec)); ++n) {
        backup = file;
        backup += ".corrupt-" + utcTimestamp() + "-" + std::to_string(n);
    }
    fs::rename(file, backup, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return backup;
}

std::string quoted(const fs::path& p) {
    // Built step by step: g++ 12 warns falsely (-Wrestrict) on "\"" + string.
    std::string out(1, '"');
    out += p.string();
    out += '"';
    return out;
}

}  // namespace platform::durable_file
