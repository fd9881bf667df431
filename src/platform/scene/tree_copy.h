#pragma once
// Copying an object tree into a template (a template that holds copies of other templates).
// Copies into play go through Engine::instantiate; this one makes template objects, so no
// engine events run.
#include "platform/core/engine.h"

namespace platform {

/// Copies `original` with every component and declared field under `parent` (a template
/// object of `engine`), or as a new template root when `parent` is null. References inside
/// the copied tree point to the copy's own parts; others stay. `original` may belong to
/// another engine.
Object& copyIntoTemplate(Engine& engine, const Object& original, Object* parent);

/// How many objects a tree holds.
int countObjects(const Object& root);

}  // namespace platform
