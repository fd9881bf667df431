#pragma once
// The problems found while reading scene and template files. Every line names where it was
// found: the file, the object path, the component and the field, as far as they apply:
//   scenes/level1.json: object "HUD/LifeLabel", component Text, field "color": expected ...
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

/// A place in a scene or template file.
struct Where {
    std::string file;       ///< relative to the assets folder, e.g. "scenes/level1.json"
    std::string object;     ///< path of names from the file's top, e.g. "HUD/LifeLabel"
    std::string component;  ///< type name
    std::string field;      ///< e.g. "entries[2].weight"
    std::string text() const;
};

class LoadErrors {
  public:
    static constexpr std::size_t kMaxLines = 500;  ///< more are counted, not kept

    void error(const Where& where, const std::string& message);
    void warning(const Where& where, const std::string& message);
    /// Adds another list's lines (a template's errors to the scene that copies it); lines
    /// already present are not repeated.
    void append(const LoadErrors& other);

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    /// Problems found past kMaxLines, counted but not kept.
    std::size_t dropped() const { return dropped_; }
    /// Writes every line to the platform log (errors as errors, warnings as warnings).
    void log() const;

  private:
    void add(std::vector<std::string>& list, std::string line);
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::unordered_set<std::string> seen_;
    std::size_t dropped_ = 0;
};

}  // namespace platform
