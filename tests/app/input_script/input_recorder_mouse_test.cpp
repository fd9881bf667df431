// The recorder writes the mouse as a script moves and presses it: presses away from the
// interface as the mouse, presses on a button as its click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "platform/input/input_module.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Fills the member of the SDL_Event union that belongs to the type: the motion fields for a move,
// the button fields for anything else. A new kind of event, such as a wheel turn, would need a
// branch of its own.
SDL_Event mouseEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

TEST(InputRecorderMouse, ArenaPressesAreTheMouseAndButtonPressesTheirClicks) {
    // The process id in the name keeps test processes that run at the same time off each other's
    // file.
    const auto path = std::filesystem::path(::testing::TempDir()) /
                      ("recorded_mouse_" + std::to_string(::getpid()) + ".txt");
    testkit::TestEngine t;
    auto& input = t->addModule(std::make_unique<InputModule>(t.engine()));
    t->addModule(std::make_unique<UIModule>(t.engine()));
    Object& root = t->createObject("Canvas");
    root.addComponent<UIRoot>();
    Object& start = t->createObject("Start", &root);
    auto& rt = start.addComponent<RectTransform>();
    // With anchors and pivot in one corner, the offset and size below put the button's middle at
    // 650, 350, the point pressed later; 200, 100 lies well outside it.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {600, 300};
    rt.sizeDelta = {100, 100};
    start.addComponent<Button>();
    app::InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path.string(), error)) << error;
    t->setInputObserver(&recorder);

    // One frame a step: the recorder tells each frame's changes.
    auto frame = [&](std::initializer_list<SDL_Event> events) {
        // The time is set before the events and the step, so what the recorder sees in this frame
        // carries the time at which the frame began.
        recorder.setTime(t->time().unscaledTime);
        for (const SDL_Event& e : events) input.handleEvent(e);
        t.step();
    };
    frame({mouseEvent(SDL_MOUSEMOTION, 200, 100)});
    frame({mouseEvent(SDL_MOUSEBUTTONDOWN, 200, 100)});
    // Two moves in one frame leave a single line, "mouse 220 130", the last position.
    frame({mouseEvent(SDL_MOUSEMOTION, 210, 120), mouseEvent(SDL_MOUSEMOTION, 220, 130)});
    frame({mouseEvent(SDL_MOUSEBUTTONUP, 220, 130)});
    frame({mouseEvent(SDL_MOUSEBUTTONDOWN, 650, 350)});
    frame({mouseEvent(SDL_MOUSEBUTTONUP, 650, 350)});
    // The engine outlives the recorder, which was declared after it, so the pointer is taken back
    // before the file is finished.
    t->setInputObserver(nullptr);
    ASSERT_TRUE(recorder.finish());

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> commands;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);)
        if (line[0] != '#') commands.push_back(line.substr(line.find(' ') + 1));
    // The press on Start gives its position and then one click, with no "mouse down" or "mouse up"
    // around it.
    const std::vector<std::string> expected = {
        "mouse 200 100", "mouse down", "mouse 220 130", "mouse up", "mouse 650 350", "click Start",
    };
    EXPECT_EQ(commands, expected);
    std::vector<std::string> errors;
    // The recording must also be readable as a script, or it could not be replayed.
    EXPECT_TRUE(app::parseInputScript(text.str(), path.string(), errors)) << errors.at(0);
    std::filesystem::remove(path);
}

}  // namespace
