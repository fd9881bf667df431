/*
 * Serves data files by relative name, from a folder on disk or from a map in memory, behind the
 * same pair of functions, so code that reads files needn't know which it has. Each factory moves
 * its root or map into a shared_ptr that both lambdas capture, which keeps the data alive after
 * the factory returns. A separate check decides whether a name taken from data may become part of
 * a path.
 */
#include "platform/scene/file_source.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool isSafeDataName(std::string_view name, std::string& why) {
    // Each refusal uses the comma operator: it assigns the reason to `why`, then returns false.
    if (name.empty()) return why = "the name is empty", false;
    if (name.size() > 200) return why = "the name is longer than 200 characters", false;
    if (name.front() == '/') return why = "the name starts with \"/\"", false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\')
            return why = "the name has a character that isn't allowed in file names", false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty last part is refused.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return why = "the name has an empty, \".\" or \"..\" folder part", false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

FileSource diskFiles(fs::path root) {
    auto base = std::make_shared<fs::path>(std::move(root));
    FileSource src;
    src.read = [base](const std::string& name, std::string& text, std::string& error) {
        fs::path p = *base / name;
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) return error = "file not found", false;
        auto size = fs::file_size(p, ec);
        if (ec) return error = "can't read the file: " + ec.message(), false;
        // The size is checked before the file is opened, so an oversized file is refused without
        // being read into memory.
        if (size > kMaxDataFileBytes)
            return error = "file is larger than " + std::to_string(kMaxDataFileBytes) + " bytes",
                   false;
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        if (!in && !in.eof()) return error = "can't read the file", false;
        text = ss.str();
        return true;
    };
    src.list = [base](const std::string& folder, const std::string& ext) {
        std::vector<std::string> out;
        std::error_code ec;
        fs::path dir = *base / folder;
        if (!fs::is_directory(dir, ec)) return out;
        // A failed step ends the walk without throwing, and the names collected so far are still
        // returned.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && (ext.empty() || it->path().extension() == ext))
                out.push_back(fs::relative(it->path(), *base, ec).generic_string());
        }
        // Directory order is unspecified; sorting gives the same list on each run.
        std::sort(out.begin(), out.end());
        return out;
    };
    return src;
}

FileSource memoryFiles(std::map<std::string, std::string> files) {
    auto data = std::make_shared<std::map<std::string, std::string>>(std::move(files));
    FileSource src;
    src.read = [data](const std::string& name, std::string& text, std::string& error) {
        auto it = data->find(name);
        if (it == data->end()) return error = "file not found", false;
        text = it->second;
        return true;
    };
    src.list = [data](const std::string& folder, const std::string& ext) {
        std::vector<std::string> out;
        // The added slash keeps "templates" from matching "templates2/A.json". With no folder the
        // prefix is empty and matches every name. The map iterates in key order, so the result
        // needs no sort.
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        for (const auto& [name, text] : *data)
            if (name.rfind(prefix, 0) == 0 && name.size() >= ext.size() &&
                name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
                out.push_back(name);
        return out;
    };
    return src;
}

}  // namespace platform
