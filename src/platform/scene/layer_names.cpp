/*
 * Builds the table from layer names to indices out of one optional JSON file and answers lookups
 * in it. load accepts several document shapes and turns their entries into calls of add, which
 * holds the range rule. A bad entry is reported and skipped, so the good ones around it still
 * count.
 */
#include "platform/scene/layer_names.h"

#include "platform/scene/json_parse.h"

namespace platform {

namespace {
// At most two digits, so std::stoll in load can't overflow; "99" passes here and is then refused
// by add.
bool isIndex(const std::string& s) {
    return !s.empty() && s.size() <= 2 && s.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

std::optional<int> LayerNames::find(std::string_view name) const {
    auto it = names_.find(name);
    if (it == names_.end()) return std::nullopt;
    return it->second;
}

bool LayerNames::add(const std::string& name, long long index, const Where& where,
                     LoadErrors& errors) {
    if (index < 0 || index > 31) {
        errors.error(where, "layer " + inQuotes(name) + " has index " + std::to_string(index) +
                                " outside 0-31");
        return false;
    }
    // An empty name is accepted but not stored, so "" can hold an unused place in a list. A
    // repeated name keeps the index given last.
    if (!name.empty()) names_[name] = static_cast<int>(index);
    return true;
}

void LayerNames::load(const FileSource& files, LoadErrors& errors) {
    // Emptied first, so names from an earlier load don't survive a later one, even one that fails.
    names_.clear();
    std::string text, error;
    if (!files.read(kFile, text, error)) return;  // no file: numbers only
    Where where{kFile, "", "", ""};
    Json doc;
    if (!parseJson(text, doc, error)) return errors.error(where, error);
    const Json& list = doc.is_object() && doc.contains("layers") ? doc["layers"] : doc;
    if (list.is_array()) {
        // The position is the index, and null leaves a place free: ["A", null, "B"] gives A 0 and
        // B 2.
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            if (e.is_string()) {
                add(e.get<std::string>(), static_cast<long long>(i), where, errors);
            } else if (e.is_object() && e.contains("name") && e["name"].is_string() &&
                       e.contains("index") && e["index"].is_number_integer()) {
                add(e["name"].get<std::string>(), e["index"].get<long long>(), where, errors);
            } else if (!e.is_null()) {
                errors.error(where, "layer entry " + std::to_string(i) + " is " + describeJson(e) +
                                        "; expected a name or {\"name\", \"index\"}");
            }
        }
    } else if (list.is_object()) {
        for (const auto& [key, value] : list.items()) {
            // The value's type decides the direction, so {"Ground": 8} and {"8": "Ground"} store
            // the same pair.
            if (value.is_number_integer()) {
                add(key, value.get<long long>(), where, errors);  // name -> index
            } else if (value.is_string() && isIndex(key)) {
                add(value.get<std::string>(), std::stoll(key), where, errors);  // "index" -> name
            } else {
                errors.error(where, "layer entry " + inQuotes(key) +
                                        ": expected \"name\": index or \"index\": \"name\", not " +
                                        describeJson(value));
            }
        }
    } else {
        errors.error(where, "expected a list of layer names");
    }
}

}  // namespace platform
