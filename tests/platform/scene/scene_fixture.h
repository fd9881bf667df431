/*
 * Runs scene text through the loading steps without touching the disk. A test fills the file map,
 * directly or with addTemplate, then calls load, which wraps the map as a file source, prepares
 * templates and layer names, checks the scene and builds it if the check passes. Results stay in
 * the fixture: roots holds the top objects, and errors gathers problems from each load until a
 * test resets it. Files added after load are seen by the next load.
 */
#pragma once
// A test engine with scene and template files in memory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object_paths.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/template_library.h"
#include "test_components.h"
#include "testkit/test_engine.h"

namespace scenetest {

class SceneTest : public ::testing::Test {
  protected:
    testkit::TestEngine t;
    std::map<std::string, std::string> files;
    LoadErrors errors;
    SceneContext context;
    std::optional<TemplateLibrary> templates;
    // Plain pointers to objects that live in the engine; empty until a scene has been built.
    std::vector<Object*> roots;

    void addTemplate(const std::string& name, const std::string& text) {
        files["templates/" + name + ".json"] = text;
    }

    /// Checks `scene` (a file's text) and, when it has no errors, builds it in play.
    bool load(const std::string& scene) {
        files["scenes/s.json"] = scene;
        context.files = memoryFiles(files);
        context.assets = &t->assets();
        // A new library for each load, so no template from an earlier one is reused. The context
        // then points back to it.
        templates.emplace(t.engine(), context);
        context.templates = &*templates;
        context.layers.load(context.files, errors);
        Json doc;
        if (!readSceneFile(context, "scenes/s.json", doc, errors) ||
            !checkScene(context, "scenes/s.json", doc, errors))
            return false;
        // Holds activation back while the scene is built, so no object wakes up before the others
        // and its references exist.
        Engine::ActivationBatch batch(t.engine());
        roots = buildScene(t.engine(), context, "scenes/s.json", doc, errors);
        return errors.ok();
    }
    /// `load` of {"objects": [objects]}.
    bool loadObjects(const std::string& objects) {
        return load(R"({"objects": [)" + objects + "]}");
    }

    /// Whether one error line holds every fragment.
    bool hasError(std::initializer_list<std::string_view> fragments) const {
        for (const auto& line : errors.errors()) {
            bool all = true;
            for (auto f : fragments) all = all && line.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string allErrors() const {
        std::string out;
        for (const auto& e : errors.errors()) out += e + "\n";
        return out;
    }
    Object* find(const std::string& path) {
        std::string ignored;
        return resolvePath(roots, path, ignored);
    }
};

}  // namespace scenetest
