#pragma once
// Builds the objects of one scene or template file. Two passes: first every object and
// component is made (so references can find anything in the file), then the components'
// fields are read.
//
// An object:
//   {"name": "HUD", "tag": "HUD", "layer": 5 | "UI", "active": true,
//    "transform": {"position": [x, y(, z)], "rotation": degrees, "scale": s | [x, y(, z)]},
//    "components": [{"type": "BattleHUD", "enabled": true, "fields": {...}}],
//    "children": [ objects ]}
// A copy of a template (name, tag, layer, active and transform override the template's):
//   {"template": "enemies/Mummy", "name": "Mummy", "transform": {...},
//    "overrides": [{"object": "Child/Path", "type": "UnitEnemy", "fields": {...}}],
//    "components": [...], "children": [...]}
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/json_parse.h"
#include "platform/scene/load_errors.h"
#include "platform/scene/scene_context.h"

namespace platform {

class ObjectBuilder {
  public:
    /// Play: objects in play (inside the caller's ActivationBatch). Template: template objects,
    /// out of play, with no engine events.
    enum class Mode { Play, Template };
    static constexpr int kMaxObjects = 20000;  ///< per file, copies of templates included

    ObjectBuilder(Engine& engine, Mode mode, SceneContext& context, std::string file,
                  LoadErrors& errors)
        : engine_(engine),
          mode_(mode),
          context_(context),
          file_(std::move(file)),
          errors_(errors) {}

    /// Called with each top object as soon as it exists, before its contents are built.
    std::function<void(Object&)> onRoot;

    /// Pass 1 for a scene: `objects` is the array of top objects.
    void buildRoots(const Json& objects);
    /// Pass 1 for a template: its one top object.
    Object* buildRoot(const Json& object);
    /// Pass 2: reads the fields of every component made in pass 1.
    void readFields();

    const std::vector<Object*>& roots() const { return roots_; }
    int objectCount() const { return count_; }

  private:
    struct Pending {
        Component* component;
        const Json* fields;
        Where where;
    };

    Object* build(const Json& j, Object* parent, const std::string& parentPath, size_t index);
    Object* makePlain(const std::string& name, Object* parent);
    Object* makeCopy(const Json& name, Object* parent, const Where& where);
    bool checkKeys(const Json& j, bool copy, const Where& where);
    void applyCommon(Object& o, const Json& j, const Where& where);
    void applyLayer(Object& o, const Json& v, const Where& where);
    void applyTransform(Object& o, const Json& t, const Where& where);
    void addComponents(Object& o, const Json& list, const Where& where);
    void addOverrides(Object& copy, const Json& list, const Where& where);
    void error(const Where& where, const std::string& message) { errors_.error(where, message); }

    Engine& engine_;
    Mode mode_;
    SceneContext& context_;
    std::string file_;
    LoadErrors& errors_;
    std::vector<Object*> roots_;
    std::vector<Pending> pending_;
    int count_ = 0;
};

}  // namespace platform
