/*
 * Reads the scene list, validates it as a whole and registers one scene source per entry that has
 * a file. When a scene is loaded, prepare reads and checks its file and keeps the document, and
 * build turns that document into objects in play. The sources share one SceneSet, so a template
 * loaded for one scene is there for the others.
 */
#include "platform/scene/scene_list_file.h"

#include <optional>

#include "platform/scene/json_parse.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/template_library.h"

namespace platform {

namespace {

// Fills out from one list element and goes on after a bad key, so one run reports all its
// problems. Messages count entries from 1, so element 0 is "entry 1". On false, out may be partly
// filled and the caller drops it.
bool readEntry(const Json& e, size_t i, SceneListEntry& out, LoadErrors& errors) {
    Where where{kSceneListFile, "", "", ""};
    auto bad = [&](const std::string& message) {
        errors.error(where, "entry " + std::to_string(i + 1) + ": " + message);
        return false;
    };
    if (!e.is_object())
        return bad("expected {\"index\", \"name\", \"file\"}, got " + describeJson(e));
    bool ok = true;
    for (const auto& [key, v] : e.items()) {
        if (key == "index") {
            // The sign and range are tested before the narrowing to int below. A huge unsigned
            // number can turn negative as long long, for example 18446744073709551615 becomes -1,
            // and is refused too.
            if (!v.is_number_integer() || v.get<long long>() < 0 ||
                v.get<long long>() > kMaxSceneIndex ||
                (v.is_number_unsigned() && v.get<unsigned long long>() > kMaxSceneIndex))
                ok = bad("\"index\" must be a whole number 0-" + std::to_string(kMaxSceneIndex) +
                         ", not " + describeJson(v));
            else
                out.index = v.get<int>();
        } else if (key == "name") {
            if (!v.is_string())
                ok = bad("\"name\" must be a string");
            else
                out.name = v.get<std::string>();
        } else if (key == "file") {
            std::string why;
            // Null counts the same as leaving the key out: out.file stays empty, which marks the
            // scene as missing.
            if (v.is_null()) continue;
            if (!v.is_string())
                ok = bad("\"file\" must be a file name under scenes/, or null");
            else if (!isSafeDataName(v.get<std::string>(), why))
                ok = bad("bad \"file\": " + why);
            else
                out.file = "scenes/" + v.get<std::string>();
        } else {
            ok = bad("unknown key " + inQuotes(key) + " (an entry has: index, name, file)");
        }
    }
    if (!e.contains("index")) ok = bad("it has no \"index\"");
    if (out.name.empty()) out.name = "scene " + std::to_string(out.index);
    return ok;
}

// One per installed list: what the list's scenes share (files, layer names, templates).
struct SceneSet {
    // The template library refers to this context and the context points back to the library, so a
    // SceneSet must stay at one address. Being declared first, the context also outlives the
    // library.
    SceneContext context;
    std::optional<TemplateLibrary> templates;
};

// Holds a share of the SceneSet, which therefore lives as long as any source made from it.
class SceneFileSource : public SceneSource {
  public:
    SceneFileSource(std::shared_ptr<SceneSet> set, SceneListEntry entry)
        : set_(std::move(set)), entry_(std::move(entry)) {}
    std::string name() const override { return entry_.name; }

    bool prepare(Engine&) override {
        LoadErrors errors;
        Json doc;
        // The check runs only on a document that was read without errors, and builds in a scratch
        // engine, so the engine passed in stays untouched.
        bool ok = readSceneFile(set_->context, entry_.file, doc, errors) &&
                  checkScene(set_->context, entry_.file, doc, errors);
        errors.log();
        if (ok) doc_ = std::move(doc);
        return ok;
    }

    void build(Engine& engine) override {
        LoadErrors errors;
        // Without a document from prepare the file is read here, and a file that can't be read
        // leaves the scene with no objects. The full check is not run on this path; problems found
        // while building are only logged.
        if (!doc_) {
            Json doc;
            if (!readSceneFile(set_->context, entry_.file, doc, errors)) return errors.log();
            doc_ = std::move(doc);
        }
        // Declared after errors, so the batch ends first when the function returns, once all the
        // scene's objects exist.
        Engine::ActivationBatch batch(engine);
        buildScene(engine, set_->context, entry_.file, *doc_, errors);
        // The document is dropped after use, so the next load reads the file again and picks up
        // edits.
        doc_.reset();
        errors.log();
    }

  private:
    std::shared_ptr<SceneSet> set_;
    SceneListEntry entry_;
    std::optional<Json> doc_;  // read by prepare, used by the build that follows
};

}  // namespace

bool readSceneList(const FileSource& files, std::vector<SceneListEntry>& out, LoadErrors& errors) {
    out.clear();
    Where where{kSceneListFile, "", "", ""};
    std::string text, error;
    Json doc;
    if (!files.read(kSceneListFile, text, error) || !parseJson(text, doc, error)) {
        errors.error(where, error);
        return false;
    }
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        errors.error(where,
                     "the scene list is {\"scenes\": [{\"index\", \"name\", \"file\"}, ...]}");
        return false;
    }
    bool ok = true;
    for (const auto& [key, v] : doc.items())
        if (key != "scenes") ok = false, errors.error(where, "unknown key " + inQuotes(key));
    // One flag per permitted index, 0 to 63. readEntry has already refused anything outside that
    // range, so the index can be used directly below.
    std::vector<bool> seen(kMaxSceneIndex + 1, false);
    const Json& list = doc["scenes"];
    for (size_t i = 0; i < list.size(); ++i) {
        SceneListEntry entry;
        if (!readEntry(list[i], i, entry, errors)) {
            ok = false;
            continue;
        }
        // The first entry with an index is kept; a later one with the same index is an error and
        // isn't added.
        if (seen[entry.index]) {
            errors.error(where, "index " + std::to_string(entry.index) + " is listed twice");
            ok = false;
            continue;
        }
        seen[entry.index] = true;
        out.push_back(std::move(entry));
    }
    // Only 0-17 are required; 18-63 may be left out. An entry rejected above also shows up here as
    // not listed.
    for (int i = 0; i < kSceneCount; ++i)
        if (!seen[i])
            ok = false, errors.error(where, "index " + std::to_string(i) + " is not listed");
    return ok;
}

bool installSceneList(Engine& engine, FileSource files, std::vector<std::string>& errors) {
    auto set = std::make_shared<SceneSet>();
    set->context.files = std::move(files);
    set->context.assets = &engine.assets();
    // The library needs the context at its final address, so it is made inside the shared set, and
    // only then can the context point to it.
    set->templates.emplace(engine, set->context);
    set->context.templates = &*set->templates;
    LoadErrors found;
    set->context.layers.load(set->context.files, found);
    std::vector<SceneListEntry> entries;
    // found also holds the layer file's errors, so a bad layer file stops the installation just as
    // a bad list does. No scene is registered until everything has passed.
    bool ok = readSceneList(set->context.files, entries, found) && found.ok();
    errors.insert(errors.end(), found.errors().begin(), found.errors().end());
    if (!ok) return false;
    for (auto& e : entries) {
        if (e.file.empty())
            engine.scenes().setMissing(e.index, e.name);
        else
            engine.scenes().set(e.index, std::make_unique<SceneFileSource>(set, e));
    }
    return true;
}

bool installSceneList(Engine& engine, const std::filesystem::path& assets,
                      std::vector<std::string>& errors) {
    // A root that is already set is kept, while the scene files are still read from the folder
    // given here.
    if (engine.assets().root().empty()) engine.assets().setRoot(assets);
    return installSceneList(engine, diskFiles(assets), errors);
}

}  // namespace platform
