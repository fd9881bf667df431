#pragma once
// A designer field that may be missing altogether (not merely empty). Scene data that names
// the field sets it; a missing value can only come from code.
#include <optional>

#include "platform/core/field_traits.h"

namespace platform {

template <class V>
struct FieldTraits<std::optional<V>> {
    static void copy(const std::optional<V>& from, std::optional<V>& to, const CopyContext& ctx) {
        if (!from) {
            to.reset();
            return;
        }
        if (!to) to.emplace();
        FieldTraits<V>::copy(*from, *to, ctx);
    }
    static bool read(DataReader& r, std::optional<V>& v) {
        V value{};
        if (!FieldTraits<V>::read(r, value)) return false;
        v = std::move(value);
        return true;
    }
    static void write(DataWriter& w, const std::optional<V>& v) {
        if (v)
            FieldTraits<V>::codec().write(w, &*v);
        else
            w.writeNull();
    }
    static FieldCodec codec() {
        return detail::codecOf<std::optional<V>>(FieldTraits<V>::codec().kind);
    }
};

}  // namespace platform
