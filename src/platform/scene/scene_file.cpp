/*
 * Takes a scene from file text to objects in two steps: readSceneFile gives a parsed document,
 * then buildScene or checkScene turns it into objects. Both of those use the same build helper and
 * differ only in the engine and mode they pass and in where the errors go.
 */
#include "platform/scene/scene_file.h"

#include "platform/scene/object_builder.h"

namespace platform {

bool readSceneFile(SceneContext& context, const std::string& file, Json& doc, LoadErrors& errors) {
    Where where{file, "", "", ""};
    std::string text, error;
    if (!context.files.read(file, text, error) || !parseJson(text, doc, error)) {
        errors.error(where, error);
        return false;
    }
    if (!doc.is_object() || !doc.contains("objects")) {
        errors.error(where, "a scene file is {\"objects\": [...]}");
        return false;
    }
    bool ok = true;
    // Each unknown key is reported before returning, and doc stays filled even when the result is
    // false.
    for (const auto& [key, v] : doc.items()) {
        if (key == "objects") continue;
        errors.error(where,
                     "unknown key " + inQuotes(key) + " (a scene file has only \"objects\")");
        ok = false;
    }
    return ok;
}

namespace {
std::vector<Object*> build(Engine& engine, ObjectBuilder::Mode mode, SceneContext& context,
                           const std::string& file, const Json& doc, LoadErrors& errors) {
    // The builder keeps pointers into doc between its two passes, so doc must outlive it. doc is
    // const and can't gain a missing key, so "objects" must be there already, as readSceneFile
    // ensures.
    ObjectBuilder builder(engine, mode, context, file, errors);
    builder.buildRoots(doc["objects"]);
    builder.readFields();
    return builder.roots();
}
}  // namespace

std::vector<Object*> buildScene(Engine& engine, SceneContext& context, const std::string& file,
                                const Json& doc, LoadErrors& errors) {
    return build(engine, ObjectBuilder::Mode::Play, context, file, doc, errors);
}

bool checkScene(SceneContext& context, const std::string& file, const Json& doc,
                LoadErrors& errors) {
    // Errors are collected apart first, so that earlier ones in the caller's list don't make this
    // scene fail.
    LoadErrors found;
    Engine scratch;
    build(scratch, ObjectBuilder::Mode::Template, context, file, doc, found);
    errors.append(found);
    return found.ok();
}

}  // namespace platform
