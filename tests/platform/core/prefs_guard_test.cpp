// The preference file against odd paths, a second running copy and editors' byte-order marks.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/prefs_fixture.h"

namespace prefs_test {
namespace {

using platform::LogLevel;
using platform::PreferenceStore;
namespace log = platform::log;

const std::string kHead = "quiver-prefs 1\n";

// ---- Paths that are not files ---------------------------------------------------------------

enum class Odd { Folder, Fifo, Device };

class PrefsOddPath : public PrefsTest, public ::testing::WithParamInterface<Odd> {
  protected:
    // Makes the odd thing at file_; false when this user can't.
    bool make() {
        switch (GetParam()) {
            case Odd::Folder:
                return fs::create_directory(file_);
            case Odd::Fifo:
                return ::mkfifo(file_.c_str(), 0644) == 0;
            case Odd::Device:  // a node of the null device, as root only
                return ::mknod(file_.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        }
        return false;
    }
};

TEST_P(PrefsOddPath, IsRefusedLeftInPlaceAndNeverWritten) {
    if (!make()) GTEST_SKIP() << "can't make it here: " << std::strerror(errno);
    // Looks at the path without opening it, which matters for a Fifo, where opening can block.
    const auto kindBefore = fs::symlink_status(file_).type();
    log::Capture capture;
    PreferenceStore prefs;
    // An ordinary blocking open of a Fifo waits for a writer, so a store that opened first and
    // checked the kind later could hang here.
    EXPECT_FALSE(prefs.open(file_));
    EXPECT_NE(prefs.refusal().find(file_.string()), std::string::npos) << prefs.refusal();
    EXPECT_EQ(fs::symlink_status(file_).type(), kindBefore) << "the path is not moved aside";
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"prefs.txt"}) << "no backup, no file";

    prefs.setInt("Life", 3);
    // The refusal outlasts open(). Saving by renaming a temporary over the path would replace a
    // Fifo or a device node with a plain file, which the checks below rule out.
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(fs::symlink_status(file_).type(), kindBefore) << "nothing takes its place";
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"prefs.txt"});
    EXPECT_TRUE(capture.contains(LogLevel::Error, file_.string()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsOddPath,
                         ::testing::Values(Odd::Folder, Odd::Fifo, Odd::Device),
                         [](const auto& info) {
                             return std::string(info.param == Odd::Folder ? "Folder"
                                                : info.param == Odd::Fifo ? "Fifo"
                                                                          : "Device");
                         });

// ---- Two copies of the game -----------------------------------------------------------------

/// Another process (another copy of the game): runs `job`, then waits until destroyed.
class OtherCopy {
  public:
    template <class F>
    explicit OtherCopy(F job) {
        // Two one-way signals: the copy writes to `ready` when its job is done, and the parent
        // closes `done` to let it quit.
        int ready[2], done[2];
        // Leaves pid_ at -1 and started_ false, so the test stops at its assertion and quit() does
        // nothing.
        if (::pipe(ready) != 0 || ::pipe(done) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(done[1]);
            job();
            char c = 'x';
            if (::write(ready[1], &c, 1) != 1) ::_exit(1);
            // Blocks until the parent closes its end, then read returns 0. This works because the
            // copy closed its own write end of `done` above; otherwise the end of file would never
            // come.
            while (::read(done[0], &c, 1) > 0) {
            }
            ::_exit(0);  // no test-framework teardown in the copy
        }
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
        char c;
        // Waits until the job has finished. If the job exits early, the last write end of `ready`
        // closes with it and read returns 0, so started() is false and the test does not hang.
        // That is why the parent closed its own write end first.
        started_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherCopy() { quit(); }
    bool started() const { return started_; }
    // Waits for the process to be gone, so its file locks are released when this returns.
    // Resetting pid_ lets a test call it early and the destructor call it again.
    void quit() {
        if (pid_ <= 0) return;
        ::close(done_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    // Write end of `done`; the copy lives as long as this is open.
    int done_ = -1;
    bool started_ = false;
};

TEST_F(PrefsTest, ASecondCopyReadsTheFileButSavesNothingWhileTheFirstRuns) {
    writeRaw(file_, kHead + "int Life 3\n");
    OtherCopy first([&] {
        static PreferenceStore prefs;  // lives until the copy quits
        log::Capture quiet;
        // Leaves at once on failure, so the copy neither goes on into the test code nor reports
        // itself as started.
        if (!prefs.open(file_)) ::_exit(1);
        prefs.setInt("Life", 4);
        if (!prefs.save()) ::_exit(1);
        prefs.setInt("Life", 5);
        if (!prefs.save()) ::_exit(1);  // the lock follows the file across saves
    });
    ASSERT_TRUE(first.started());

    log::Capture capture;
    PreferenceStore second;
    // Opening still succeeds without the lock. The second copy sees 5, the value last saved, but
    // is marked read-only, so its 9 below never reaches the file.
    ASSERT_TRUE(second.open(file_));
    EXPECT_TRUE(second.readOnly());
    EXPECT_EQ(second.getInt("Life"), 5);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "another running copy"));
    second.setInt("Life", 9);
    EXPECT_FALSE(second.save());
    EXPECT_EQ(readRaw(file_), kHead + "int Life 5\n");

    // After this the lock is free, and a new store may write even though `second` is still alive
    // in this process.
    first.quit();
    PreferenceStore later;
    ASSERT_TRUE(later.open(file_));
    EXPECT_FALSE(later.readOnly());
    later.setInt("Life", 6);
    EXPECT_TRUE(later.save());
    EXPECT_EQ(readRaw(file_), kHead + "int Life 6\n");
}

TEST_F(PrefsTest, ALiveWritersTemporaryIsLeftAloneAndAStrayOneRemoved) {
    writeRaw(file_, kHead + "int Life 3\n");
    // The number is fixed and not the writer's process id, so what protects the file is the lock
    // on it and not its name.
    const fs::path live = dir_ / "prefs.txt.tmp-4242";
    writeRaw(live, "half written by a running copy");
    {
        OtherCopy writer([&] {
            static int fd = ::open(live.c_str(), O_WRONLY);  // held until the copy quits
            // Zeroed start and length, together with SEEK_SET, lock the whole file.
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            // F_SETLK fails instead of waiting, so a lock that can't be had ends the copy and
            // started() reports it.
            if (fd < 0 || ::fcntl(fd, F_SETLK, &fl) != 0) ::_exit(1);
        });
        ASSERT_TRUE(writer.started());
        PreferenceStore prefs;
        ASSERT_TRUE(prefs.open(file_));
        EXPECT_TRUE(fs::exists(live)) << "another copy's save in progress";
    }  // that copy died mid-save
    // The leftover is unchanged since the first open. Only its lock is gone, and that alone makes
    // it a stray.
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    EXPECT_FALSE(fs::exists(live));
}

// ---- Byte-order mark ------------------------------------------------------------------------

TEST_F(PrefsTest, AByteOrderMarkBeforeTheHeaderIsSkipped) {
    // Three bytes, EF BB BF, come before the header. Were they taken as part of it, the header
    // would not match and a good file would be moved aside.
    writeRaw(file_, "\xEF\xBB\xBF" + kHead + "int Life 3\nstring Lang ru\n");
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    EXPECT_EQ(prefs.getInt("Life"), 3);
    EXPECT_EQ(prefs.getString("Lang"), "ru");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"prefs.txt"}) << "nothing kept aside";
}

}  // namespace
}  // namespace prefs_test
