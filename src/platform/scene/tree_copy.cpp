/*
 * Hands template copying to the engine, and counts a tree's objects recursively with the root
 * included, so a childless object gives 1.
 */
#include "platform/scene/tree_copy.h"

namespace platform {

Object& copyIntoTemplate(Engine& engine, const Object& original, Object* parent) {
    return engine.copyAsTemplate(original, parent);
}

int countObjects(const Object& root) {
    int n = 1;
    for (const Object* c : root.children()) n += countObjects(*c);
    return n;
}

}  // namespace platform
