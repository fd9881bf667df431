#pragma once
// Scene-file names of the drawing enumerations the interface components use.
#include <array>

#include "platform/core/field_traits.h"
#include "platform/render/canvas.h"

namespace platform {

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array names{"Horizontal", "Radial"};
};

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array names{"Left", "Center", "Right"};
};

}  // namespace platform
