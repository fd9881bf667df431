#pragma once
// Physics layer names for scene files, from assets/physics_layers.json. Objects may give their
// layer as a number (0-31) or, when that file exists, by name.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/file_source.h"
#include "platform/scene/load_errors.h"

namespace platform {

class LayerNames {
  public:
    static constexpr const char* kFile = "physics_layers.json";

    /// Reads the names if the file exists. Accepted shapes (under "layers" or at the top):
    /// an array of names by index, an object name -> index, an object "index" -> name, or an
    /// array of {"name", "index"}.
    /// A present but broken file is an error in `errors`.
    void load(const FileSource& files, LoadErrors& errors);
    void set(std::string name, int index) { names_[std::move(name)] = index; }

    bool available() const { return !names_.empty(); }
    std::optional<int> find(std::string_view name) const;

  private:
    bool add(const std::string& name, long long index, const Where& where, LoadErrors& errors);
    std::map<std::string, int, std::less<>> names_;
};

}  // namespace platform
