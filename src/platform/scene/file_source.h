#pragma once
// Where scene, template and list files come from: the assets folder on disk, or (in tests and
// the fuzzer) memory. Names are relative to the assets folder ("templates/Arrow.json").
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileSource {
    /// Reads a whole file. False with `error` if it's missing, unreadable or too big.
    std::function<bool(const std::string& name, std::string& text, std::string& error)> read;
    /// The names of the files with this extension (".json"; "" for all) under a folder ("" for
    /// the whole assets folder), searched recursively, sorted.
    std::function<std::vector<std::string>(const std::string& folder, const std::string& ext)> list;
};

constexpr std::size_t kMaxDataFileBytes = 8u << 20;

FileSource diskFiles(std::filesystem::path root);
FileSource memoryFiles(std::map<std::string, std::string> files);

/// A name from a data file that is used as part of a file path: it may have folders
/// ("enemies/Mummy") but no "." or ".." parts, no leading "/", no backslashes and no control
/// characters. False with `why` otherwise.
bool isSafeDataName(std::string_view name, std::string& why);

}  // namespace platform
