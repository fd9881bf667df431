#pragma once
// Input scripts: timed input read from a text file and replayed, so a whole fight plays the
// same way every run.
//
// One command per line: `TIME COMMAND ARGS`. TIME is unscaled seconds since start, >= 0 and
// never earlier than the line before. `#` starts a comment anywhere; blank lines are fine.
//   0.5  move 1 0          joystick, each axis in [-1, 1], held until changed
//   0.5  aim -0.7 0.7
//   1    attack down       the attack button: down or up
//   2    click Play Again  press and release the active button named by the rest of the line
//   3    slider Music 0.5  set the slider named by the text before the last number
//   4    key Escape        a key press by its SDL key name
//   5    mouse 900 200     the mouse moves to a point of the 1280 x 720 view (pixels, y down)
//   5.5  mouse down        its left button: down or up (where the mouse is)
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct InputCommand {
    double time;  ///< unscaled seconds since start [>= 0]
    enum class Kind { Move, Aim, Attack, Click, Slider, Key, MouseMove, MouseButton } kind;
    float x = 0, y = 0;  ///< Move/Aim: stick [-1, 1]; Slider: the value in x; MouseMove: pixels
    bool down = false;   ///< Attack, MouseButton: true for down, false for up
    std::string name;    ///< Click/Slider: object name; Key: SDL key name
    int line = 0;        ///< line in the script file, from 1
};

struct InputScript {
    std::vector<InputCommand> commands;  ///< in file order, times non-decreasing
};

constexpr std::size_t kMaxScriptErrors = 20;           ///< lines reported; the rest counted
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;  ///< a longer file is refused unread

/// Parses a whole script. Each of the first kMaxScriptErrors bad lines adds one error
/// "FILE:LINE: what is wrong" to `errors`, then one "... and N more"; if there is any, returns
/// nullopt so nothing of a broken script runs. A UTF-8 byte-order mark at the start is skipped.
std::optional<InputScript> parseInputScript(std::string_view text, const std::string& fileName,
                                            std::vector<std::string>& errors);

/// Reads and parses the file at `path`; a file that can't be read, is not a regular file
/// (a folder, a device, a pipe) or is larger than kMaxScriptBytes is one error naming it.
std::optional<InputScript> loadInputScript(const std::string& path,
                                           std::vector<std::string>& errors);

/// Hands out a script's commands as time passes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script);

    /// Calls `sink` in order for every not yet delivered command with time <= `unscaledTime`.
    /// Each command is delivered exactly once, even if `sink` calls back into the player.
    void deliverUntil(double unscaledTime, const std::function<void(const InputCommand&)>& sink);

    /// True once every command has been delivered.
    bool finished() const { return next_ >= script_.commands.size(); }

  private:
    InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace app
