// Replaying a script: each command once, in order, when its time has come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_script.h"

namespace {

using app::InputCommand;
using app::InputScriptPlayer;

// A script that fails to parse marks the test as failed but still yields a player, over an empty
// script, so the optional is not dereferenced without a value.
InputScriptPlayer playerFor(const char* text) {
    std::vector<std::string> errors;
    auto script = app::parseInputScript(text, "test.txt", errors);
    EXPECT_TRUE(script) << (errors.empty() ? "" : errors[0]);
    return InputScriptPlayer(script ? *script : app::InputScript{});
}

// Lines of the commands delivered by one call.
std::vector<int> deliver(InputScriptPlayer& player, double time) {
    std::vector<int> lines;
    // The sink runs inside the call, so the list is complete when it returns.
    player.deliverUntil(time, [&](const InputCommand& c) { lines.push_back(c.line); });
    return lines;
}

TEST(InputScriptPlayer, DeliversEachCommandOnceWhenItsTimeComes) {
    auto player = playerFor(
        "0 move 1 0\n"        // line 1
        "0.5 attack down\n"   // line 2
        "0.5 attack up\n"     // line 3
        "1 key Space\n"       // line 4
        "2.5 click Quit\n");  // line 5
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(deliver(player, 0.0), (std::vector<int>{1}));
    EXPECT_EQ(deliver(player, 0.0), std::vector<int>{}) << "nothing twice";
    EXPECT_EQ(deliver(player, 0.499), std::vector<int>{});
    EXPECT_EQ(deliver(player, 0.5), (std::vector<int>{2, 3})) << "same time, file order";
    EXPECT_EQ(deliver(player, 2.4), (std::vector<int>{4}));
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(deliver(player, 2.5), (std::vector<int>{5}));
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(deliver(player, 100.0), std::vector<int>{});
}

TEST(InputScriptPlayer, ALongFrameDeliversEverythingDueInOrder) {
    auto player = playerFor("0.1 key A\n0.2 key B\n0.3 key C\n9 key D\n");
    // One call catches up on everything it passed, in file order; the command at 9 stays pending.
    EXPECT_EQ(deliver(player, 5.0), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(player.finished());
}

TEST(InputScriptPlayer, EmptyScriptIsFinishedAtOnce) {
    InputScriptPlayer player{app::InputScript{}};
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(deliver(player, 1.0), std::vector<int>{});
}

TEST(InputScriptPlayer, ASinkThatCallsBackDoesNotRepeatCommands) {
    auto player = playerFor("0 key A\n0 key B\n1 key C\n");
    std::vector<int> lines;
    // A std::function with a name, captured by reference, lets the sink pass itself to the nested
    // call.
    std::function<void(const InputCommand&)> sink = [&](const InputCommand& c) {
        lines.push_back(c.line);
        if (c.line == 1) player.deliverUntil(0.0, sink);
    };
    player.deliverUntil(0.0, sink);
    EXPECT_EQ(lines, (std::vector<int>{1, 2}));
}

}  // namespace
