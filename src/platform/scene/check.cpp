/*
 * Loads the layers, scene list, templates and scenes through a private engine and gathers the
 * problems into one report. checkAssets does the work: the layers and templates are loaded before
 * the scenes are checked against the same context, and one LoadErrors collects what these steps
 * find. runCheck wraps it for files on disk, logs the report and turns it into an exit code.
 */
#include "platform/scene/check.h"

#include <set>

#include "platform/core/log.h"
#include "platform/scene/declaration_check.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scene_list_file.h"
#include "platform/scene/template_library.h"

namespace platform {

CheckReport checkAssets(const FileSource& files, const std::function<void(Engine&)>& setup) {
    Engine engine;
    if (setup) setup(engine);
    SceneContext context;
    context.files = files;
    context.assets = &engine.assets();
    context.checkAssetFiles = true;
    TemplateLibrary templates(engine, context);
    // The library needs the context to be built, so the link back can only be set afterwards. A
    // field reader whose context lacks it refuses template references.
    context.templates = &templates;
    LoadErrors errors;
    context.layers.load(files, errors);

    std::vector<SceneListEntry> entries;
    readSceneList(files, entries, errors);
    templates.loadAll(errors);

    // Listed scenes first, in index order, then any other scene file present.
    std::vector<std::string> sceneFiles;
    // Insertion fails for a name already seen, so a scene listed twice, or both listed and found
    // in the folder, is checked once.
    std::set<std::string> seen;
    for (const auto& e : entries)
        if (!e.file.empty() && seen.insert(e.file).second) sceneFiles.push_back(e.file);
    if (files.list)
        for (const auto& f : files.list("scenes", ".json"))
            if (seen.insert(f).second) sceneFiles.push_back(f);

    CheckReport report;
    for (const auto& file : sceneFiles) {
        Json doc;
        if (readSceneFile(context, file, doc, errors)) checkScene(context, file, doc, errors);
        // Counts the file even when it could not be read.
        ++report.scenes;
    }
    report.templates = files.list ? static_cast<int>(files.list("templates", ".json").size()) : 0;
    // Declaration problems come first and bypass LoadErrors, so notShown covers load problems
    // alone.
    report.errors = checkAllDeclarations();
    report.errors.insert(report.errors.end(), errors.errors().begin(), errors.errors().end());
    report.warnings = errors.warnings();
    report.notShown = errors.dropped();
    return report;
}

int runCheck(const std::filesystem::path& assets, const std::function<void(Engine&)>& setup,
             const std::function<std::vector<std::string>()>& more) {
    CheckReport report = checkAssets(diskFiles(assets), [&](Engine& e) {
        e.assets().setRoot(assets);  // loaders read their files from here
        if (setup) setup(e);
    });
    // Added before the exit code is decided, so these errors also make the result 1.
    if (more)
        for (std::string& e : more()) report.errors.push_back(std::move(e));
    for (const auto& w : report.warnings) log::warning(w);
    for (const auto& e : report.errors) log::error(e);
    std::string summary = "check: " + std::to_string(report.scenes) + " scenes, " +
                          std::to_string(report.templates) + " templates: ";
    if (report.errors.empty()) {
        log::info(summary + "no errors" +
                  (report.warnings.empty()
                       ? ""
                       : ", " + std::to_string(report.warnings.size()) + " warnings"));
        return 0;
    }
    log::error(summary + std::to_string(report.errors.size()) + " errors" +
               (report.notShown
                    ? " (and " + std::to_string(report.notShown) + " more problems not shown)"
                    : ""));
    return 1;
}

}  // namespace platform
