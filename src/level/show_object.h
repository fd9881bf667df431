#pragma once
// Showing and hiding designer-linked objects that may be unset.
#include "platform/core/object.h"

inline void ShowObject(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}
