/*
 * Looks up a named address in the settings file and returns it only if it starts with a web
 * scheme. Each failure returns nothing and says why in error, which success leaves untouched.
 */
#include "level/links.h"

#include <fstream>
#include <nlohmann/json.hpp>

std::optional<std::string> LinkAddress(const std::filesystem::path& assets, const std::string& name,
                                       std::string& error) {
    const auto file = assets / "settings" / "links.json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    // Broken JSON yields a discarded value, which is no object, so it ends here too. The contains
    // test must precede the lookup, which would insert a missing name.
    if (!links.is_object() || !links.contains(name) || !links[name].is_string()) {
        error = file.string() + " has no address named \"" + name + "\"";
        return std::nullopt;
    }
    std::string url = links[name];
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        error = file.string() + ": \"" + name + "\" is not a web address";
        return std::nullopt;
    }
    return url;
}
