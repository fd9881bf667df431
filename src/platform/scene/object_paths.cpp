/*
 * Converts between an object and its slash-separated path of names, each compared exactly within
 * one level of the tree. resolvePath walks down from the top objects and pathOf climbs the
 * parents, so resolvePath can use pathOf to say how far it got before failing.
 */
#include "platform/scene/object_paths.h"

#include "platform/core/object.h"
#include "platform/scene/json_parse.h"

namespace platform {

Object* resolvePath(const std::vector<Object*>& roots, std::string_view path, std::string& error) {
    if (path.empty()) {
        error = "the path is empty";
        return nullptr;
    }
    const std::vector<Object*>* level = &roots;
    Object* at = nullptr;
    size_t start = 0;
    while (true) {
        // For "HUD/LifeLabel" the first round takes "HUD" and sets start to 4; the second finds no
        // slash and takes the rest. A trailing slash leaves an empty last part, looked up like any
        // other name.
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        Object* match = nullptr;
        int matches = 0;
        // Counting goes on past the first match so the error can give the number of duplicates.
        for (Object* o : *level)
            if (o->name() == part && ++matches == 1) match = o;
        std::string where = at ? inQuotes(pathOf(*at)) + " has" : std::string("the file has");
        if (matches == 0) {
            error = "no object at " + inQuotes(path) + ": " + where + " no " +
                    (at ? "child " : "top object ") + inQuotes(part);
            return nullptr;
        }
        if (matches > 1) {
            error = "the path " + inQuotes(path) + " is ambiguous: " + where + " " +
                    std::to_string(matches) + (at ? " children" : " top objects") + " named " +
                    inQuotes(part);
            return nullptr;
        }
        at = match;
        if (slash == std::string_view::npos) return at;
        level = &at->children();
        start = slash + 1;
    }
}

std::string pathOf(const Object& object) {
    std::string out = object.name();
    for (const Object* p = object.parent(); p; p = p->parent()) out = p->name() + "/" + out;
    return out;
}

}  // namespace platform
