#pragma once
// Checking links from data to invokable methods (a button's click, a slider's value change).
//
// The interface toolkit's binding record (platform/ui/method_binding.h) names an object, the
// type name of one of its components and a method of that class. The loader needs no code of
// the toolkit to check it: any record whose declaration has the fields
//   target     an object reference
//   component  a string
//   method     a string
// is a method binding, and after reading one the loader reports a missing target, a target
// without that component, and a method the component's class doesn't declare.
#include <string>
#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/object.h"

namespace platform {

/// Whether records with these fields are method bindings (see above).
bool isMethodBinding(const FieldList& fields);

/// Empty when `target` has a component of type `component` whose class declares `method`;
/// otherwise what is wrong, for an error message.
std::string checkMethodBinding(const Object* target, std::string_view component,
                               std::string_view method);

/// Checks a binding record read into `record` (whose fields pass isMethodBinding).
std::string checkMethodBindingRecord(const FieldList& fields, void* record);

}  // namespace platform
