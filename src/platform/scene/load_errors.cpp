/*
 * Collects the problems of a load as finished text lines, without repeats and up to a limit.
 * Errors and warnings both go through add, so they share one set of seen lines and one limit.
 */
#include "platform/scene/load_errors.h"

#include "platform/core/log.h"
#include "platform/scene/json_parse.h"

namespace platform {

std::string Where::text() const {
    std::string out = file.empty() ? std::string("(no file)") : file;
    if (!object.empty()) out += ": object " + inQuotes(object);
    if (!component.empty()) out += (object.empty() ? ": component " : ", component ") + component;
    if (!field.empty())
        out += (object.empty() && component.empty() ? ": field " : ", field ") + inQuotes(field);
    return out;
}

void LoadErrors::error(const Where& where, const std::string& message) {
    add(errors_, where.text() + ": " + message);
}

void LoadErrors::warning(const Where& where, const std::string& message) {
    add(warnings_, where.text() + ": " + message);
}

void LoadErrors::append(const LoadErrors& other) {
    for (const auto& e : other.errors_) add(errors_, e);
    for (const auto& w : other.warnings_) add(warnings_, w);
    // Lines the other list dropped have no text left, so only their number carries over.
    dropped_ += other.dropped_;
}

void LoadErrors::add(std::vector<std::string>& list, std::string line) {
    if (seen_.count(line)) return;
    if (errors_.size() + warnings_.size() >= kMaxLines) {
        // Still an error: a list that overflowed with errors must not read as clean.
        ++dropped_;
        // Reached when warnings alone have filled the list. This one line goes past kMaxLines and
        // makes ok() false; it isn't added twice, because errors_ is no longer empty.
        if (&list == &errors_ && errors_.empty()) errors_.push_back("too many problems");
        return;
    }
    // Only kept lines are remembered, so a dropped line that comes again is counted again.
    seen_.insert(line);
    list.push_back(std::move(line));
}

void LoadErrors::log() const {
    for (const auto& w : warnings_) log::warning(w);
    for (const auto& e : errors_) log::error(e);
    if (dropped_ > 0) log::error("... and " + std::to_string(dropped_) + " more problems");
}

}  // namespace platform
