/*
 * Sends each log line to up to three places: stderr, an optional file and the captures now alive.
 * The three level functions end in write(), which reads file-scope state set by setFile(),
 * setQuietBelow() and the Capture constructor and destructor. Captures form a linked list through
 * previous_, newest first.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace platform::log {
namespace {
Capture* gCapture = nullptr;
std::ofstream gFile;
LogLevel gQuietBelow = LogLevel::Info;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void write(LogLevel level, std::string_view text) {
    // Relies on the order Info < Warning < Error: with gQuietBelow at Error, a warning skips
    // stderr but still reaches the file and the captures.
    if (level >= gQuietBelow) std::cerr << '[' << prefix(level) << "] " << text << '\n';
    if (gFile.is_open()) {
        // std::endl flushes, so a failed write shows in the stream state tested next.
        gFile << '[' << prefix(level) << "] " << text << std::endl;
        if (!gFile) {
            // A full disk or a broken file: say so once, and go on logging to stderr only.
            std::cerr << "[warning] the log file can't be written; logging to stderr only\n";
            gFile.close();
        }
    }
    // Nested captures each get their own copy, the outer ones too.
    for (Capture* c = gCapture; c; c = c->previous_)
        c->lines_.push_back({level, std::string(text)});
}

void info(std::string_view text) {
    write(LogLevel::Info, text);
}
void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void error(std::string_view text) {
    write(LogLevel::Error, text);
}

bool setFile(const std::string& path) {
    if (gFile.is_open()) gFile.close();
    if (path.empty()) return true;
    gFile.open(path, std::ios::out | std::ios::trunc);
    return gFile.is_open();
}

void setQuietBelow(LogLevel level) {
    gQuietBelow = level;
}

Capture::Capture() : previous_(gCapture) {
    gCapture = this;
}
Capture::~Capture() {
    // Captures must end in reverse order of creation, or the list head would be wrong.
    gCapture = previous_;
}

bool Capture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

bool Capture::contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int Capture::count(std::string_view fragment) const {
    int n = 0;
    // Counts matching lines, not occurrences within a line.
    for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos;
    return n;
}

}  // namespace platform::log
