// The examples of assets/scenes/README.md are real: each loads without an error, with the
// shipped templates and layers, as a designer copying it would find.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/scene/json_parse.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/template_library.h"

using namespace platform;

namespace {

// Cuts the fenced json blocks out of the scenes README and loads each as a scene over the shipped
// assets. A block may be a whole scene, a template or a single object, so it is first wrapped into
// whatever makes a complete scene of it. The errors of the load come back as text, and an empty
// list means the example works.
std::vector<std::string> jsonExamples(const std::string& markdown) {
    std::vector<std::string> out;
    std::istringstream in(markdown);
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        // The fence must be the whole line; one with a trailing space or another language tag is
        // passed over.
        if (!inside && line == "```json") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            out.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return out;
}

// The shipped assets with the example's files laid over them.
FileSource withExample(const std::map<std::string, std::string>& extra) {
    FileSource disk = diskFiles(QUIVER_ASSETS);
    FileSource mem = memoryFiles(extra);
    FileSource both = disk;
    // The example's files are tried first, so they win over a shipped file of the same name. The
    // lambda holds its own copies of both sources and stays valid after the return.
    both.read = [disk, mem](const std::string& name, std::string& text, std::string& error) {
        return mem.read(name, text, error) || disk.read(name, text, error);
    };
    return both;
}

std::vector<std::string> loadErrors(const std::string& example) {
    Json doc;
    std::string error;
    if (!parseJson(example, doc, error)) return {"not JSON: " + error};
    if (doc.contains("scenes")) return {};  // the scene list: only its shape is shown
    std::map<std::string, std::string> files;
    if (doc.contains("objects")) {
        files["scenes/example.json"] = example;
    } else if (doc.contains("object")) {
        // A template does nothing until something uses it, so a one-object scene is added that
        // names it.
        files["templates/example.json"] = example;
        files["scenes/example.json"] = R"({"objects": [{"template": "example"}]})";
    } else {
        // Neither a scene nor a template: taken as one entry of an object list.
        files["scenes/example.json"] = "{\"objects\": [" + example + "]}";
    }
    Engine engine;
    engine.assets().setRoot(QUIVER_ASSETS);
    SceneContext context;
    context.files = withExample(files);
    context.assets = &engine.assets();
    context.checkAssetFiles = true;
    TemplateLibrary templates(engine, context);
    context.templates = &templates;
    LoadErrors errors;
    context.layers.load(context.files, errors);
    Json scene;
    if (readSceneFile(context, "scenes/example.json", scene, errors))
        checkScene(context, "scenes/example.json", scene, errors);
    return errors.errors();
}

}  // namespace

TEST(ScenesReadme, EveryJsonExampleLoads) {
    std::ifstream in(std::string(QUIVER_ASSETS) + "/scenes/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const auto examples = jsonExamples(text.str());
    // Without a minimum, an unreadable README or a changed fence style would give no examples and
    // the loop would pass without testing anything.
    ASSERT_GE(examples.size(), 6u);
    for (const std::string& example : examples) {
        const auto errors = loadErrors(example);
        EXPECT_TRUE(errors.empty()) << example << "\n" << (errors.empty() ? "" : errors[0]);
    }
}
