#pragma once
// State dumps: every active object with its components' declared fields, as JSON in creation
// order, so two runs that played the same compare byte for byte. Tests and tools read game
// state from these files instead of the log.
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace app {

/// {"frame", "time", "scene", "objects": [{"path", "name", "tag", "active", "position",
/// "components": [{"type", "enabled", "fields": {...}}], "text"?}]}. A label's shown text is
/// also given as the object's "text".
nlohmann::ordered_json stateOf(const platform::Engine& engine);

/// Writes one line of JSON per dump to a file: every `every` seconds of game time if given,
/// and once more when the run stops.
class StateDumper {
  public:
    /// False with `error` set when the file can't be opened for writing.
    bool open(const std::string& path, std::optional<double> every, std::string& error);
    /// After each frame: writes a line when the next period of game time is reached.
    void afterFrame(const platform::Engine& engine);
    /// When the run stops. False when the file could not be written.
    bool finish(const platform::Engine& engine);

  private:
    void write(const platform::Engine& engine);

    std::ofstream out_;
    std::string path_;
    std::optional<double> every_;
    double next_ = 0;
};

}  // namespace app
