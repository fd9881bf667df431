// The preference file: format, round trips, atomic saving and recovery from bad files.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/prefs_fixture.h"

namespace prefs_test {
namespace {

using platform::LogLevel;
using platform::PreferenceStore;
namespace log = platform::log;

// Keys go in as Life, Speed, Lang, Язык and come out as Lang, Life, Speed, Язык, so the order on
// disk does not depend on the order of the calls. The Cyrillic key sorts last because its first
// UTF-8 byte, 0xD0, is above the ASCII letters.
TEST_F(PrefsTest, FileIsPlainTextSortedByKey) {
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    prefs.setInt("Life", 3);
    prefs.setFloat("Speed", 2.5f);
    prefs.setString("Lang", "ru");
    prefs.setString("Язык", "Русский");
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(readRaw(file_),
              "quiver-prefs 1\n"
              "string Lang ru\n"
              "int Life 3\n"
              "float Speed 2.5\n"
              "string Язык Русский\n");
}

TEST_F(PrefsTest, AwkwardKeysAndValuesRoundTrip) {
    // The strings cover the format's own separators and escapes, control bytes, and bytes that are
    // not valid UTF-8, such as a lone lead byte or an encoded surrogate. The one with a zero byte
    // needs an explicit length of 8, since building it from a plain literal would stop at "nul".
    const std::string awkward[] = {
        "",
        " ",
        "a=b",
        "two words",
        "line\nbreak\r\n",
        "tab\there",
        "back\\",
        "\\e",
        "\\s\\n",
        "#hash",
        "Язык игры",
        "日本語 🏹",
        "trail ",
        " lead",
        std::string("nul\0byte", 8),
        "\x01\x7f\x1b",
        "\xff\xfe",
        "\xd0",
        "\xe0\x80\x80",
        "\xed\xa0\x80",
        "\xc3\xa9 ok",
    };
    PreferenceStore out;
    ASSERT_TRUE(out.open(file_));
    int n = 0;
    // The string serves both as a key and inside a value, so keys and values are escaped alike.
    // The "int " and "float " prefixes keep the three entries apart, because setting a key again
    // with another type would replace the first value.
    for (const std::string& s : awkward) {
        out.setString(s, s + "=" + s);
        out.setInt("int " + s, n);
        // Multiples of 0.5 this small are exact in a float, so the check after loading can compare
        // with plain equality.
        out.setFloat("float " + s, 0.5f * static_cast<float>(n));
        ++n;
    }
    ASSERT_TRUE(out.save());

    PreferenceStore in;
    // Capturing starts after the save, so the empty log below speaks for the load alone: odd but
    // well-formed data must not cause a warning.
    log::Capture capture;
    ASSERT_TRUE(in.open(file_)) << readRaw(file_);
    EXPECT_TRUE(capture.lines().empty());
    n = 0;
    for (const std::string& s : awkward) {
        // The default "absent" differs from the expected values, so a lost key can't pass for a
        // stored one.
        EXPECT_EQ(in.getString(s, "absent"), s + "=" + s) << n;
        EXPECT_EQ(in.getInt("int " + s, -1), n) << n;
        EXPECT_EQ(in.getFloat("float " + s, -1.0f), 0.5f * static_cast<float>(n)) << n;
        ++n;
    }
    // One entry per line: every newline in the data was escaped.
    const std::string text = readRaw(file_);
    // One header line plus three entries for each of the 21 strings makes 64 newlines. A raw
    // newline let through from "line\nbreak\r\n" would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 3 * std::size(awkward));
}

TEST_F(PrefsTest, FloatsRoundTripBitForBit) {
    using L = std::numeric_limits<float>;
    // These are values that a short decimal form tends to lose: 0.1f and a third have no exact
    // binary form, and denorm_min is the smallest positive float. 16777217 is 2^24 + 1, which a
    // float can't hold, so the literal is already rounded to 16777216 before it is stored.
    const float values[] = {0.1f,          1.0f / 3.0f,    -0.0f,       L::denorm_min(),
                            L::min(),      L::max(),       L::lowest(), L::epsilon(),
                            L::infinity(), -L::infinity(), 16777217.0f, 123456.789f};
    PreferenceStore out;
    ASSERT_TRUE(out.open(file_));
    for (std::size_t i = 0; i < std::size(values); ++i)
        out.setFloat("f" + std::to_string(i), values[i]);
    out.setFloat("nan", L::quiet_NaN());
    ASSERT_TRUE(out.save());

    PreferenceStore in;
    ASSERT_TRUE(in.open(file_)) << readRaw(file_);
    // Bits are compared instead of numbers, because -0.0f == 0.0f holds and a lost sign would go
    // unnoticed.
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(in.getFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    // NaN is unequal to itself, so it is tested by kind and not by value.
    EXPECT_TRUE(std::isnan(in.getFloat("nan")));
}

TEST_F(PrefsTest, IntegerLimitsRoundTrip) {
    PreferenceStore out;
    ASSERT_TRUE(out.open(file_));
    // The minimum has a magnitude one above the maximum, so a reader that parses the digits first
    // and negates afterwards would overflow on it.
    out.setInt("min", std::numeric_limits<int>::min());
    out.setInt("max", std::numeric_limits<int>::max());
    ASSERT_TRUE(out.save());
    PreferenceStore in;
    ASSERT_TRUE(in.open(file_));
    EXPECT_EQ(in.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(in.getInt("max"), std::numeric_limits<int>::max());
}

TEST_F(PrefsTest, HandWrittenFileWithWindowsLineEndsLoads) {
    // The carriage return belongs to the line end and not to the last field, otherwise "3\r" would
    // be refused as an integer. In the file, \e stands for an empty string, which keeps the value
    // field from being missing.
    writeRaw(file_, "quiver-prefs 1\r\nint Life 3\r\nstring Lang \\e\r\n");
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    EXPECT_EQ(prefs.getInt("Life"), 3);
    EXPECT_TRUE(prefs.hasKey("Lang"));
    // The default "x" tells a stored empty string from an absent key.
    EXPECT_EQ(prefs.getString("Lang", "x"), "");
}

TEST_F(PrefsTest, MissingFileMeansDefaultsAndNoFileUntilSaved) {
    log::Capture capture;
    PreferenceStore prefs;
    // A missing file is the normal first start and not a failure, so open() returns true and logs
    // nothing, unlike the bad files further down.
    EXPECT_TRUE(prefs.open(file_));
    EXPECT_FALSE(prefs.hasKey("Life"));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(fs::exists(file_));
    prefs.setInt("Life", 3);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"prefs.txt"}) << "no temporary left";
}

TEST_F(PrefsTest, SaveThenOpenReplacesEverythingInMemory) {
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    prefs.setInt("Kept", 1);
    ASSERT_TRUE(prefs.save());
    // Neither this change nor the deletion is saved. Opening again must therefore bring "Kept"
    // back and lose "Unsaved", which a load that merged into the existing values would get wrong.
    prefs.setInt("Unsaved", 2);
    prefs.deleteKey("Kept");
    ASSERT_TRUE(prefs.open(file_));
    EXPECT_TRUE(prefs.hasKey("Kept"));
    EXPECT_FALSE(prefs.hasKey("Unsaved"));
}

// ---- Bad files ----------------------------------------------------------------------------

struct CorruptCase {
    // Also becomes the test's name, after the generator at the end of the suite has replaced the
    // characters that are not allowed there.
    const char* what;
    // A std::string, so that the contents may include zero bytes.
    std::string bytes;
};

class PrefsCorrupt : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {
  protected:
    // rfind with position 0 can match at the start of the name alone, which makes it a prefix
    // test. The rest of a backup's name is left open.
    std::vector<fs::path> backups() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.txt.corrupt-", 0) == 0)
                found.push_back(e.path());
        return found;
    }
};

// A bad file makes open() return false, yet the store stays usable: the file is moved aside
// unchanged, the values start empty, and the path is remembered so that a later save() writes a
// new file there.
TEST_P(PrefsCorrupt, IsKeptAsideAndDefaultsAreUsed) {
    writeRaw(file_, GetParam().bytes);
    log::Capture capture;
    PreferenceStore prefs;
    EXPECT_FALSE(prefs.open(file_));

    const auto kept = backups();
    // Must stop the test on failure, since kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readRaw(kept[0]), GetParam().bytes) << "the backup holds the file as it was";
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, file_.string()));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, kept[0].string()));
    // Several cases put a valid "int Good 1" before the broken line, so a loader that filled the
    // store while still parsing would leave Good behind.
    EXPECT_FALSE(prefs.hasKey("Good")) << "nothing of a bad file is loaded";
    EXPECT_FALSE(prefs.hasKey("Life"));
    EXPECT_FALSE(prefs.dirty());

    prefs.setInt("Life", 5);
    ASSERT_TRUE(prefs.save());
    PreferenceStore again;
    ASSERT_TRUE(again.open(file_));
    EXPECT_EQ(again.getInt("Life"), 5);
    // Loading the newly saved file must not produce another backup.
    EXPECT_EQ(backups().size(), 1u);
}

// A valid header, so that a case built on it is refused for the lines after it and not for the
// header.
const std::string kHead = "quiver-prefs 1\n";

// Some refusals are less obvious than others. A last line without a newline is bad even if it
// parses, because "int Life 3" could be the start of "int Life 35". 99999999999 is beyond an int
// and 1e999 beyond a float, and neither is clamped. The two spaces in "int  3" leave the key field
// empty, while an empty key written by the store itself does load. A key may appear once, even if
// the second entry has another type.
INSTANTIATE_TEST_SUITE_P(
    Contents, PrefsCorrupt,
    ::testing::Values(CorruptCase{"empty file", ""}, CorruptCase{"garbage", "hello world\n"},
                      CorruptCase{"binary", std::string("\0\xff\x01\n", 4)},
                      CorruptCase{"wrong header", "quiver-prefs 2\nint Life 3\n"},
                      CorruptCase{"no header", "int Life 3\n"},
                      CorruptCase{"header cut short", "quiver-pr"},
                      CorruptCase{"last line cut short", kHead + "int Good 1\nint Life 3"},
                      CorruptCase{"missing value", kHead + "int Good 1\nint Life\n"},
                      CorruptCase{"extra field", kHead + "int Life 3 4\n"},
                      CorruptCase{"blank line", kHead + "int Good 1\n\nint Life 3\n"},
                      CorruptCase{"bad integer", kHead + "int Good 1\nint Life 3x\n"},
                      CorruptCase{"integer overflow", kHead + "int Life 99999999999\n"},
                      CorruptCase{"integer with plus", kHead + "int Life +3\n"},
                      CorruptCase{"float in an int", kHead + "int Life 2.5\n"},
                      CorruptCase{"bad float", kHead + "float Speed 2.5.1\n"},
                      CorruptCase{"float overflow", kHead + "float Speed 1e999\n"},
                      CorruptCase{"unknown type", kHead + "double Speed 2.5\n"},
                      CorruptCase{"unknown escape", kHead + "string Lang r\\qu\n"},
                      CorruptCase{"escape cut short", kHead + "string Lang ru\\\n"},
                      CorruptCase{"bad hex escape", kHead + "string Lang \\xZZ\n"},
                      CorruptCase{"raw control byte", kHead + "string Lang r\x01u\n"},
                      CorruptCase{"invalid UTF-8", kHead + "string Lang \xff\n"},
                      CorruptCase{"empty key", kHead + "int  3\n"},
                      CorruptCase{"duplicate key", kHead + "int Life 3\nfloat Life 2\n"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique in the
        // suite: "last line cut short" becomes last_line_cut_short.
        std::string name = info.param.what;
        // The cast below is needed because isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Both backups are made in quick succession, quite possibly within the same second, so a name
// built from the time alone could make the second replace the first.
TEST_F(PrefsTest, EveryCorruptFileGetsItsOwnBackup) {
    PreferenceStore prefs;
    writeRaw(file_, "first\n");
    EXPECT_FALSE(prefs.open(file_));
    writeRaw(file_, "second\n");
    EXPECT_FALSE(prefs.open(file_));
    std::vector<std::string> contents;
    for (const auto& name : filesInFolder()) contents.push_back(readRaw(dir_ / name));
    // Sorted by content, so the result does not depend on which backup's name comes first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first\n", "second\n"}));
}

TEST_F(PrefsTest, UnreadableFileIsKeptAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    writeRaw(file_, kHead + "int Life 3\n");
    // Without permissions the file can't be read, but renaming it needs write access to the folder
    // and not to the file, so it can still be moved aside.
    fs::permissions(file_, fs::perms::none);
    log::Capture capture;
    PreferenceStore prefs;
    EXPECT_FALSE(prefs.open(file_));
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, file_.string()));
    ASSERT_EQ(filesInFolder().size(), 1u);
    EXPECT_EQ(filesInFolder()[0].rfind("prefs.txt.corrupt-", 0), 0u);
}

TEST_F(PrefsTest, StrayTemporariesOfThisStoreAreRemovedOnOpen) {
    writeRaw(file_, kHead + "int Life 3\n");
    // This leftover is complete and parses, yet it is not used: Life stays 3 from the real file
    // and does not become 4.
    writeRaw(dir_ / "prefs.txt.tmp-12345", kHead + "int Life 4\n");
    writeRaw(dir_ / "prefs.txt.tmp-1", "half writ");
    // Shares the ".tmp-" part but not the "prefs.txt" prefix, so it must survive, as must the
    // backup below.
    writeRaw(dir_ / "other.txt.tmp-1", "not ours");
    writeRaw(dir_ / "prefs.txt.corrupt-20240101-000000", "a backup");

    log::Capture capture;
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.open(file_));
    EXPECT_EQ(prefs.getInt("Life"), 3);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"other.txt.tmp-1", "prefs.txt",
                                                         "prefs.txt.corrupt-20240101-000000"}));
    // One message for each of the two removed leftovers.
    EXPECT_EQ(capture.count("prefs.txt.tmp-"), 2);
    EXPECT_TRUE(capture.contains(LogLevel::Info, (dir_ / "prefs.txt.tmp-1").string()));
}

// The clean-up must not depend on the preference file being there, as when the very first save was
// interrupted.
TEST_F(PrefsTest, StrayTemporaryIsRemovedEvenWithoutTheFile) {
    writeRaw(dir_ / "prefs.txt.tmp-77", "half writ");
    PreferenceStore prefs;
    EXPECT_TRUE(prefs.open(file_));
    EXPECT_TRUE(filesInFolder().empty());
}

// ---- Failing saves --------------------------------------------------------------------------

class PrefsSaveFails : public PrefsTest {
  protected:
    void SetUp() override {
        PrefsTest::SetUp();
        // The file says 3 and memory says 4, so a test can tell whether the old file or the
        // unsaved value survived a failed save.
        writeRaw(file_, kHead + "int Life 3\n");
        ASSERT_TRUE(prefs_.open(file_));
        prefs_.setInt("Life", 4);
        prefs_.setString("Lang", "ru");
    }
    // A failed save names the file, keeps the values and stays dirty.
    void expectCleanFailure() {
        log::Capture capture;
        EXPECT_FALSE(prefs_.save());
        EXPECT_TRUE(capture.contains(LogLevel::Error, file_.string()));
        EXPECT_TRUE(prefs_.dirty());
        EXPECT_EQ(prefs_.getInt("Life"), 4);
        EXPECT_EQ(prefs_.getString("Lang"), "ru");
    }
    PreferenceStore prefs_;
};

TEST_F(PrefsSaveFails, WhenTheTemporaryCantBeCreatedTheOldFileStays) {
    // A folder now occupies the name that save() uses for its temporary: the file's path, ".tmp-"
    // and this process's id. The test depends on that naming and must change along with it.
    fs::path blocker = file_;
    blocker += ".tmp-" + std::to_string(::getpid());
    fs::create_directory(blocker);
    expectCleanFailure();
    EXPECT_EQ(readRaw(file_), kHead + "int Life 3\n");

    fs::remove(blocker);
    // The store stayed dirty and kept its values after the failure, so a retry needs no new set
    // calls.
    ASSERT_TRUE(prefs_.save()) << "a later save succeeds";
    EXPECT_FALSE(prefs_.dirty());
    PreferenceStore again;
    ASSERT_TRUE(again.open(file_));
    EXPECT_EQ(again.getInt("Life"), 4);
}

TEST_F(PrefsSaveFails, WhenTheFolderIsGone) {
    // save() is expected to fail here and not to create the folder again. TearDown copes with the
    // missing folder because it ignores errors.
    fs::remove_all(dir_);
    expectCleanFailure();
}

TEST_F(PrefsSaveFails, WhenTheFolderIsReadOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Read and execute still allow files to be listed and opened, but no entry can be created or
    // renamed, which an atomic save needs.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    expectCleanFailure();
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(readRaw(file_), kHead + "int Life 3\n");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"prefs.txt"});
}

// Needs no folder, because a store that was never opened has no path to write to. The values stay
// in memory and stay dirty.
TEST(PrefsSave, BeforeOpenFailsWithAnError) {
    log::Capture capture;
    PreferenceStore prefs;
    prefs.setInt("Life", 3);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(prefs.dirty());
}

// ---- Default location -----------------------------------------------------------------------

TEST_F(PrefsTest, DefaultPathIsInTheGamesPerUserFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before the variable is changed, since setenv may invalidate the pointer that getenv
    // returned. The optional keeps "not set" apart from "set to an empty string" for the restore.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    // Called while the variable points at the test folder. The old value is put back before the
    // checks, so that a failure can't leak the change into other tests.
    const fs::path path = PreferenceStore::defaultPath();
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, dir_ / "Quiver Studio" / "quiver" / "prefs.txt");
    // The fixture made only dir_, so the folders below it exist because defaultPath() creates
    // them.
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
}

}  // namespace
}  // namespace prefs_test
