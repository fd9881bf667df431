#include "app/input_recorder.h"

#include <charconv>

#include "platform/core/log.h"

namespace app {
namespace {

// The shortest text that reads back as the same value.
template <class T>
std::string exact(T v) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

}  // namespace

bool InputRecorder::open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "--record: cannot write \"" + path + "\"";
        return false;
    }
    path_ = path;
    out_ << "# recorded by quiver --record; replay with --input and the same --seed\n";
    return true;
}

bool InputRecorder::finish() {
    if (!out_.is_open()) return true;
    out_.close();
    if (out_.fail()) {
        platform::log::error("cannot write the recorded input \"" + path_ + "\"");
        return false;
    }
    return true;
}

void InputRecorder::stick(bool aim, platform::Vec2 v) {
    line(std::string(aim ? "aim " : "move ") + exact(v.x) + " " + exact(v.y));
}

void InputRecorder::attack(bool down) {
    line(down ? "attack down" : "attack up");
}

void InputRecorder::click(const std::string& button) {
    line("click " + button);
}

void InputRecorder::slider(const std::string& slider, float value) {
    line("slider " + slider + " " + exact(value));
}

void InputRecorder::mouse(platform::Vec2 point) {
    line("mouse " + exact(point.x) + " " + exact(point.y));
}

void InputRecorder::mouseButton(bool down) {
    line(down ? "mouse down" : "mouse up");
}

void InputRecorder::line(const std::string& command) {
    if (out_.is_open()) out_ << exact(time_) << ' ' << command << '\n';
}

}  // namespace app
