#pragma once
// References by path inside one scene or template file: "HUD/LifeLabel" starts at a top
// object of the file named "HUD" and goes down through children by name.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;

/// The object at `path` below `roots`, or null with `error` saying why: a missing name, or a
/// name that two objects share at that step (the path would be ambiguous).
Object* resolvePath(const std::vector<Object*>& roots, std::string_view path, std::string& error);

/// The path of `object` from the top of its tree, e.g. "HUD/LifeLabel".
std::string pathOf(const Object& object);

}  // namespace platform
