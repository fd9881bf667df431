#pragma once
// The platform log: information, warning and error lines to stderr, optionally to a file,
// and capturable by tests. Owned by the engine layer as process-wide state.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

/// Also append every line to this file (empty path: stop). Returns false if it can't be opened.
bool setFile(const std::string& path);
/// Lines below this level are not printed to stderr (they are still captured and filed).
void setQuietBelow(LogLevel level);

/// While a capture is alive, every line is also recorded in it (tests read them).
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    friend void write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    Capture* previous_;
};
}  // namespace log

}  // namespace platform
