#pragma once
// Templates from files: assets/templates/<name>.json holds {"object": {...}}, one object
// tree (see object_builder.h). Each is loaded once, on first use, into an engine template and
// kept for the engine's life.
//
// A template may hold copies of other templates, but never of itself, directly or through
// others: that cycle is an error. A field may still name the template it sits in (an enemy
// that spawns more of itself): that is a reference, not a copy.
#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/load_errors.h"
#include "platform/scene/scene_context.h"

namespace platform {

class TemplateLibrary {
  public:
    static constexpr int kMaxNesting = 16;  ///< templates inside templates inside ...

    /// Templates are made in `engine`; `context` gives files, assets and layer names.
    TemplateLibrary(Engine& engine, SceneContext& context) : engine_(engine), context_(context) {}

    /// The file of a template name: "templates/<name>.json".
    static std::string fileOf(const std::string& name) { return "templates/" + name + ".json"; }

    /// For a template field: the template's root, loading it on first use. A template still
    /// being loaded (named by itself or by a template it holds) is returned as it stands.
    /// Null when it can't be had; the reason (at `where`) and the template's own errors go
    /// to `errors`.
    Object* forReference(const std::string& name, const Where& where, LoadErrors& errors);
    /// For a copy placed in another file: the fully loaded template and its object count.
    Object* forCopy(const std::string& name, const Where& where, LoadErrors& errors,
                    int* objectCount);

    /// Loads every file under templates/ (for `--check`), adding all their errors.
    void loadAll(LoadErrors& errors);
    /// How many templates loaded without errors.
    int readyCount() const;

  private:
    enum class State { Loading, Ready, Failed };
    struct Entry {
        State state = State::Loading;
        Object* root = nullptr;
        int objectCount = 0;
        LoadErrors errors;
    };

    Entry* get(const std::string& name, const Where& where, LoadErrors& errors);
    void load(const std::string& name, Entry& entry);

    Engine& engine_;
    SceneContext& context_;
    std::map<std::string, Entry> entries_;
    std::vector<std::string> loading_;  // the chain of templates being loaded, outermost first
};

}  // namespace platform
