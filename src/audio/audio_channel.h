#pragma once
// The volume channels of the audio manager.
#include <array>

#include "platform/core/field_traits.h"

enum class AudioChannel { Master = 0, Music = 1, Ambient = 2, fx = 3 };

template <>
struct platform::EnumNames<AudioChannel> {
    static constexpr std::array names{"Master", "Music", "Ambient", "fx"};
};
