#pragma once
// Showing and hiding designer-linked objects that may be unset.
#include "platform/core/object.h"

namespace show_object {

inline void ShowObject(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace show_object
