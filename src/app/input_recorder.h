#pragma once
// Records what the player does (sticks, the attack button, clicks, sliders, the mouse) as an input
// script that --input plays back: with the same seed the replay plays the same run.
#include <fstream>
#include <string>

#include "platform/core/scripted_input.h"

namespace app {

class InputRecorder : public platform::InputObserver {
  public:
    /// False with `error` set when the file can't be opened for writing.
    bool open(const std::string& path, std::string& error);
    /// The unscaled time the next frame's input is stamped with: the time a script player
    /// is given before that frame.
    void setTime(double unscaledTime) { time_ = unscaledTime; }
    /// Flushes the script; false when it could not be written.
    bool finish();

    void stick(bool aim, platform::Vec2 value) override;
    void attack(bool down) override;
    void click(const std::string& button) override;
    void slider(const std::string& slider, float value) override;
    void mouse(platform::Vec2 point) override;
    void mouseButton(bool down) override;

  private:
    void line(const std::string& command);

    std::ofstream out_;
    std::string path_;
    double time_ = 0;
};

}  // namespace app
