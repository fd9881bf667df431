/*
 * Loads each template file at most once and hands out its top object, either for a field to refer
 * to or for a copy. Both requests go through get, which returns the stored entry or loads the
 * file, and loading may come back here for the templates that file names. An entry moves from
 * Loading to Ready or Failed, and loading_ holds the chain of files now being read. References
 * accept an entry that is still Loading; copies need a Ready one.
 */
#include "platform/scene/template_library.h"

#include <algorithm>

#include "platform/scene/json_parse.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/tree_copy.h"

namespace platform {

TemplateLibrary::Entry* TemplateLibrary::get(const std::string& name, const Where& where,
                                             LoadErrors& errors) {
    std::string why;
    if (!isSafeDataName(name, why)) {
        errors.error(where, "bad template name " + inQuotes(name) + ": " + why);
        return nullptr;
    }
    auto it = entries_.find(name);
    if (it != entries_.end()) return &it->second;
    // Tested after the lookup, so the limit concerns new loads only: with 16 templates already in
    // progress, a stored one is still returned but a seventeenth isn't started.
    if (static_cast<int>(loading_.size()) >= kMaxNesting) {
        errors.error(where, "templates are nested more than " + std::to_string(kMaxNesting) +
                                " deep at " + inQuotes(name));
        return nullptr;
    }
    // The entry is stored as Loading before the file is read, so a template that names itself
    // finds it instead of loading again. Nested loads may add entries meanwhile; a std::map keeps
    // this reference valid.
    Entry& entry = entries_[name];
    load(name, entry);
    return &entry;
}

void TemplateLibrary::load(const std::string& name, Entry& entry) {
    const std::string file = fileOf(name);
    Where where{file, "", "", ""};
    loading_.push_back(name);
    std::string text, error;
    Json doc;
    if (!context_.files.read(file, text, error) || !parseJson(text, doc, error)) {
        entry.errors.error(where, error);
    } else if (!doc.is_object() || !doc.contains("object")) {
        entry.errors.error(where, "a template file is {\"object\": {...}}");
    } else {
        for (const auto& [key, v] : doc.items())
            if (key != "object")
                entry.errors.error(where, "unknown key " + inQuotes(key) +
                                              " (a template file has only \"object\")");
        ObjectBuilder builder(engine_, ObjectBuilder::Mode::Template, context_, file, entry.errors);
        // The root is recorded as soon as it exists, so fields read later can refer to the
        // template they sit in.
        builder.onRoot = [&entry](Object& root) { entry.root = &root; };
        builder.buildRoot(doc["object"]);
        builder.readFields();
        if (entry.root) entry.objectCount = countObjects(*entry.root);
    }
    // Every branch above must reach this line, or the name would stay in the chain and later
    // copies would be reported as cycles.
    loading_.pop_back();
    // Set last, so that nested requests see Loading. A root may exist even in a Failed entry, so
    // test the state and not the pointer.
    entry.state = entry.errors.ok() && entry.root ? State::Ready : State::Failed;
}

Object* TemplateLibrary::forReference(const std::string& name, const Where& where,
                                      LoadErrors& errors) {
    Entry* e = get(name, where, errors);
    if (!e) return nullptr;
    switch (e->state) {
        case State::Ready:
            return e->root;
        case State::Loading:
            // The object may still lack children or field values, which is enough for a caller
            // that only keeps the pointer.
            if (e->root) return e->root;
            errors.error(where, "template " + inQuotes(name) +
                                    " is named while its own top object is being made");
            return nullptr;
        case State::Failed:
            errors.error(where, "template " + inQuotes(name) + " has errors");
            // A failed file isn't read again; its stored errors are passed on to each later
            // request.
            errors.append(e->errors);
            return nullptr;
    }
    return nullptr;
}

Object* TemplateLibrary::forCopy(const std::string& name, const Where& where, LoadErrors& errors,
                                 int* objectCount) {
    // Must come before get, which would return the unfinished entry and hide the cycle behind a
    // general error. With A, B and C loading, a copy of B inside C gives "B -> C -> B".
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string chain;
        auto from = std::find(loading_.begin(), loading_.end(), name);
        for (auto it = from; it != loading_.end(); ++it) chain += *it + " -> ";
        errors.error(
            where, "template cycle: " + chain + name + " (a template can't hold a copy of itself)");
        return nullptr;
    }
    Entry* e = get(name, where, errors);
    if (!e) return nullptr;
    if (e->state != State::Ready) {
        errors.error(where, "template " + inQuotes(name) + " has errors");
        errors.append(e->errors);
        return nullptr;
    }
    *objectCount = e->objectCount;
    return e->root;
}

void TemplateLibrary::loadAll(LoadErrors& errors) {
    if (!context_.files.list) return;
    for (const std::string& file : context_.files.list("templates", ".json")) {
        // "templates/enemies/Mummy.json" has 28 characters, so 13 are taken from position 10:
        // "enemies/Mummy".
        std::string name = file.substr(10, file.size() - 10 - 5);  // "templates/" ... ".json"
        Entry* e = get(name, Where{file, "", "", ""}, errors);
        if (e) errors.append(e->errors);
    }
}

int TemplateLibrary::readyCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) {
        return kv.second.state == State::Ready;
    }));
}

}  // namespace platform
