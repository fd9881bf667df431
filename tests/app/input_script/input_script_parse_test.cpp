// Reading input scripts: every command, comments, and a file:line error for each bad line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/input_script.h"

namespace {

using app::InputCommand;
using app::parseInputScript;
using Kind = InputCommand::Kind;

TEST(InputScriptParse, EveryCommandKind) {
    // The spacing varies on purpose: runs of spaces, a tab, leading and trailing blanks, one
    // Windows line ending, and a last line without a newline.
    const char* text =
        "# a short fight\n"
        "\n"
        "0      move 1 0\n"
        "0.5    aim -0.7 0.7   # up and left\n"
        "0.5\tattack down\n"
        "1.25   attack up\n"
        "  2    click   Play Again  \n"
        "3      slider Music Volume 0.25\n"
        "4      key Escape\r\n"
        "4      key A\n"
        "5      key Left Shift\n"
        "6      mouse 900.5 200\n"
        "6      mouse down\n"
        "7      mouse up";
    std::vector<std::string> errors;
    const auto script = parseInputScript(text, "fight.txt", errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty());
    const auto& c = script->commands;
    // Fourteen lines less the comment and the blank one leave twelve commands. The assertion is
    // fatal because the checks below index up to 11.
    ASSERT_EQ(c.size(), 12u);

    EXPECT_EQ(c[0].kind, Kind::Move);
    EXPECT_EQ(c[0].time, 0.0);
    EXPECT_EQ(c[0].x, 1.0f);
    EXPECT_EQ(c[0].y, 0.0f);
    EXPECT_EQ(c[0].line, 3);

    EXPECT_EQ(c[1].kind, Kind::Aim);
    EXPECT_EQ(c[1].time, 0.5);
    EXPECT_EQ(c[1].x, -0.7f);
    EXPECT_EQ(c[1].y, 0.7f);

    EXPECT_EQ(c[2].kind, Kind::Attack);
    EXPECT_TRUE(c[2].down);
    EXPECT_EQ(c[3].kind, Kind::Attack);
    EXPECT_FALSE(c[3].down);
    EXPECT_EQ(c[3].time, 1.25);

    EXPECT_EQ(c[4].kind, Kind::Click);
    // Blanks around the name are dropped, while the one inside it stays.
    EXPECT_EQ(c[4].name, "Play Again");
    EXPECT_EQ(c[4].line, 7);

    EXPECT_EQ(c[5].kind, Kind::Slider);
    // Only the last word is the number; everything between the command and it is the name, spaces
    // included.
    EXPECT_EQ(c[5].name, "Music Volume");
    EXPECT_EQ(c[5].x, 0.25f);

    EXPECT_EQ(c[6].kind, Kind::Key);
    // This line ends in "\r\n"; a carriage return left on the name would make it differ from
    // "Escape".
    EXPECT_EQ(c[6].name, "Escape");
    EXPECT_EQ(c[7].name, "A");
    EXPECT_EQ(c[8].name, "Left Shift");
    EXPECT_EQ(c[8].line, 11);

    EXPECT_EQ(c[9].kind, Kind::MouseMove);
    // Mouse points are positions in the view, so unlike move and aim they are not held to [-1, 1].
    EXPECT_EQ(c[9].x, 900.5f);
    EXPECT_EQ(c[9].y, 200.0f);
    EXPECT_EQ(c[10].kind, Kind::MouseButton);
    EXPECT_TRUE(c[10].down);
    EXPECT_EQ(c[11].kind, Kind::MouseButton);
    EXPECT_FALSE(c[11].down);
}

TEST(InputScriptParse, CommentsAndBlankLinesOnly) {
    std::vector<std::string> errors;
    // The last line would fail if it were read, since 5 is outside the range of move; a "#" right
    // before the time still hides it. An empty script counts as a success, not an error.
    const auto script = parseInputScript("# nothing\n\n   \t\n#0 move 5 5\n", "x.txt", errors);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->commands.empty());
}

TEST(InputScriptParse, CommentEndsTheName) {
    std::vector<std::string> errors;
    const auto script = parseInputScript("1 click Quit # the big button\n", "x.txt", errors);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->commands.at(0).name, "Quit");
}

// One rejected line and the message expected for it; the loop below places the line second in a
// small script.
struct BadLine {
    std::string line;
    std::string error;  // after "fight.txt:2: "
};

TEST(InputScriptParse, EachBadLineIsReportedWithFileAndLine) {
    // The cases cover more than missing words. A number must fill its whole word, so "1s" fails;
    // "nan" and "inf" are refused; 1e99 fits a double but not a float; and commands are
    // case-sensitive, so "Move" is unknown.
    const BadLine cases[] = {
        {"abc move 0 0", "time must be a number >= 0, got \"abc\""},
        {"-1 move 0 0", "time must be a number >= 0, got \"-1\""},
        {"nan move 0 0", "time must be a number >= 0, got \"nan\""},
        {"1s move 0 0", "time must be a number >= 0, got \"1s\""},
        {"0.5 move 0 0", "time 0.5 is earlier than the time before it (1)"},
        {"2", "missing command after the time"},
        {"2 jump",
         "unknown command \"jump\" (expected move, aim, attack, click, slider, key or mouse)"},
        {"2 Move 0 0",
         "unknown command \"Move\" (expected move, aim, attack, click, slider, key or mouse)"},
        {"2 move 2 0", "move needs two numbers in [-1, 1], got \"2 0\""},
        {"2 move 0", "move needs two numbers in [-1, 1], got \"0\""},
        {"2 move", "move needs two numbers in [-1, 1], got \"\""},
        {"2 move 0 0 0", "move needs two numbers in [-1, 1], got \"0 0 0\""},
        {"2 move 0 x", "move needs two numbers in [-1, 1], got \"0 x\""},
        {"2 aim -1.5 0", "aim needs two numbers in [-1, 1], got \"-1.5 0\""},
        {"2 aim inf 0", "aim needs two numbers in [-1, 1], got \"inf 0\""},
        {"2 attack", "attack needs down or up, got \"\""},
        {"2 attack sideways", "attack needs down or up, got \"sideways\""},
        {"2 attack down up", "attack needs down or up, got \"down up\""},
        {"2 click", "click needs the name of a button"},
        {"2 click   # no name", "click needs the name of a button"},
        {"2 slider Music", "slider needs a name and then a number, got \"Music\""},
        {"2 slider 0.5", "slider needs a name and then a number, got \"0.5\""},
        {"2 slider Music loud", "slider needs a name and then a number, got \"Music loud\""},
        {"2 slider Music 1e99", "slider needs a name and then a number, got \"Music 1e99\""},
        {"2 key", "key needs an SDL key name, got \"\""},
        {"2 key Escpe", "key needs an SDL key name, got \"Escpe\""},
        {"2 mouse", "mouse needs down, up or two numbers (a point of the view), got \"\""},
        {"2 mouse 100", "mouse needs down, up or two numbers (a point of the view), got \"100\""},
        {"2 mouse left", "mouse needs down, up or two numbers (a point of the view), got \"left\""},
        {"2 mouse 1 2 3",
         "mouse needs down, up or two numbers (a point of the view), got \"1 2 3\""},
        {"2 mouse 1e99 0",
         "mouse needs down, up or two numbers (a point of the view), got \"1e99 0\""},
    };
    for (const BadLine& c : cases) {
        std::vector<std::string> errors;
        // The good line before it sets the time to 1, which is what makes "0.5 move 0 0" too
        // early. The good line after it, at 3, must add no error of its own, so exactly one
        // message is expected.
        const auto script =
            parseInputScript("1 move 0 0\n" + c.line + "\n3 key Space\n", "fight.txt", errors);
        // A single bad line fails the whole script: no partial list of commands comes back.
        EXPECT_FALSE(script) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], "fight.txt:2: " + c.error);
    }
}

TEST(InputScriptParse, EveryBadLineIsCollected) {
    const char* text =
        "1 move 0 0\n"
        "2 jump\n"
        "# fine\n"
        "3 attack maybe\n"
        "4 key Space\n"
        "0.5 key Space\n"
        "5 move 9 9\n";
    std::vector<std::string> errors;
    EXPECT_FALSE(parseInputScript(text, "f.txt", errors));
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].rfind("f.txt:2: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("f.txt:4: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("f.txt:6: ", 0), 0u) << errors[2];
    EXPECT_EQ(errors[3].rfind("f.txt:7: ", 0), 0u) << errors[3];
}

TEST(InputScriptParse, AFloodOfBadLinesIsReportedInBrief) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "1 jump\n";
    std::vector<std::string> errors;
    EXPECT_FALSE(parseInputScript(text, "f.txt", errors));
    // The list holds the first kMaxScriptErrors messages and one closing line that counts the
    // rest. With 200000 bad lines and 199980 left over, the limit is 20, so index 19 is the last
    // full message. Changing the limit means changing the numbers below.
    ASSERT_EQ(errors.size(), app::kMaxScriptErrors + 1);
    EXPECT_EQ(errors[19].rfind("f.txt:20: ", 0), 0u) << errors[19];
    EXPECT_EQ(errors.back(), "... and 199980 more");
}

TEST(InputScriptParse, AByteOrderMarkIsSkipped) {
    std::vector<std::string> errors;
    // The mark is a literal of its own because a hex escape takes every hex digit that follows:
    // joined to the next text, "\xBF" would swallow the 0 of "0.0".
    const auto script = parseInputScript(
        "\xEF\xBB\xBF"
        "0.0 key Escape\n",
        "f.txt", errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(script->commands.size(), 1u);
    EXPECT_EQ(script->commands[0].name, "Escape");
}

TEST(InputScriptParse, TimesAreCheckedAgainstTheLastGoodTime) {
    // Line 2 has a bad command but a good time, so line 3 is earlier than it.
    std::vector<std::string> errors;
    EXPECT_FALSE(parseInputScript("1 key A\n5 jump\n3 key B\n", "f.txt", errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "f.txt:3: time 3 is earlier than the time before it (5)");
}

// Gives each test an empty folder of its own, named by process id so that parallel runs do not
// collide.
class InputScriptLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("quiver-input-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    // Runs even after a fatal assertion in the test body, so a failed test leaves no files for the
    // next one.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(InputScriptLoad, ReadsAFileAndNamesItInErrors) {
    const std::string path = (dir_ / "fight.txt").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the script is loaded.
    std::ofstream(path) << "0 move 1 1\n1 move 1 2\n";
    std::vector<std::string> errors;
    EXPECT_FALSE(app::loadInputScript(path, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], path + ":2: move needs two numbers in [-1, 1], got \"1 2\"");

    // Opening the file again truncates it, so the bad second line is gone.
    std::ofstream(path) << "0 move 1 1\n";
    errors.clear();
    const auto script = app::loadInputScript(path, errors);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->commands.size(), 1u);
}

TEST_F(InputScriptLoad, UnreadableFileIsAnErrorNamingThePath) {
    // Only regular files of a script's size are read: not a folder, a device or a huge file.
    const std::filesystem::path huge = dir_ / "huge.txt";
    // Creates the file empty, because resize_file needs one that exists.
    std::ofstream{huge};
    std::filesystem::resize_file(huge, app::kMaxScriptBytes + 1);  // sparse: nothing written
    // The device never reaches an end, so a loader that read until end of file would hang here
    // instead of failing.
    for (const std::filesystem::path& p :
         {dir_ / "missing.txt", dir_, std::filesystem::path("/dev/zero"), huge}) {
        std::vector<std::string> errors;
        EXPECT_FALSE(app::loadInputScript(p.string(), errors));
        ASSERT_EQ(errors.size(), 1u);
        // The prefix has no line number, since the failure concerns the file as a whole.
        EXPECT_EQ(errors[0].rfind(p.string() + ": ", 0), 0u) << errors[0];
    }
}

}  // namespace
