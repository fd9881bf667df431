#pragma once
// The menu's web links. The addresses are settings of the build (assets/settings/links.json),
// never built from input, and only http(s) addresses are opened.
#include <filesystem>
#include <optional>
#include <string>

/// The address named `name` ("YouTube", "VK", "Twitter"), or none with `error` set.
std::optional<std::string> LinkAddress(const std::filesystem::path& assets, const std::string& name,
                                       std::string& error);
