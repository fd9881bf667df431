#pragma once
// Checks that a class's field declaration and the scene loader agree: names are unique
// identifiers, every field has a codec of a known kind whose reader asks for that kind, and a
// document of sample values made from the declaration loads back without an error.
#include <string>
#include <vector>

#include "platform/core/class_info.h"

namespace platform {

/// Every problem found, each naming the class and the field; empty when the class is fine.
std::vector<std::string> checkDeclaration(const ClassInfo& info);

/// The problems of every registered component class (the program logs them at start-up and
/// `--check` counts them as errors).
std::vector<std::string> checkAllDeclarations();

}  // namespace platform
