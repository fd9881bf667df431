#pragma once
// The level designer's reference: every component a scene may name, with its fields (type,
// unit, range, default) and its methods that buttons and delayed calls may bind, made from
// the components' own declarations. `quiver --components` prints it; docs/components.md
// keeps a copy that a test compares with the program.
#include <string>

namespace app {

/// The reference as Markdown, components in name order.
std::string componentReference();

}  // namespace app
