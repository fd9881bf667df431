#pragma once
// One declaration per component class: its designer fields and its invokable methods.
// The same declaration serves template copying, delayed calls by name, and (through the
// scene loader) reading and checking scene files.
//
//   class Blinker : public Behaviour<Blinker> {
//   public:
//       float interval = 0.5f;  ///< seconds between flips [> 0]
//       void Flip();
//       static void declare(Declaration<Blinker>& d) {
//           d.field("interval", &Blinker::interval).method("Flip", &Blinker::Flip);
//       }
//   };
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/field_traits.h"
#include "platform/core/math.h"

namespace platform {

class Component;

/// Which engine events a class overrides; classes that don't are never dispatched to.
enum Hook : unsigned {
    kHookFrame = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookAfterFrame = 1u << 2,
    kHookSceneLoaded = 1u << 3,
};

/// A designer field's unit and the values it may take, stated where it is declared. The
/// scene loader (and so `--check`) refuses a value outside the range, naming the file,
/// object, component and field; `quiver --components` lists them.
struct FieldLimits {
    std::string unit;  ///< "s", "world units", "degrees", "0-1 volume"...; empty: none
    std::optional<double> min, max;
    bool minExclusive = false;  ///< the value must be greater than min, not equal
    bool maxExclusive = false;

    bool hasRange() const { return min || max; }
    /// Empty when `v` is allowed, else what it must be ("must be > 0").
    std::string violation(double v) const;
    /// The range as it is written in listings: "> 0", "0 to 1", ">= 1"; empty without one.
    std::string describe() const;
    /// A value inside the range, for sample documents.
    double sample(double preferred) const;
};

struct FieldInfo {
    std::string name;
    std::string doc;
    FieldLimits limits;
    /// The numbers the field holds now (a number, each part of a vector, each entry of a
    /// list of those), for range checks; null for fields without numbers.
    std::function<void(const void* field, std::vector<double>& out)> numbers;
    std::type_index type = typeid(void);
    /// The field's address inside an owner (a component cast to its class, or a record).
    std::function<void*(void* owner)> address;
    /// Copies the field between two owners, remapping references inside a copied tree.
    std::function<void(const void* from, void* to, const CopyContext&)> copy;
    /// Reads and writes the field through the scene-data codec of its type.
    FieldCodec codec;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

/// The fields of a component class or a plain record.
struct FieldList {
    std::vector<FieldInfo> fields;
    const FieldInfo* find(std::string_view name) const;
    void copyAll(const void* from, void* to, const CopyContext& ctx) const {
        for (const auto& f : fields) f.copy(from, to, ctx);
    }
};

struct ClassInfo {
    std::string name;
    unsigned hooks = 0;
    std::function<std::unique_ptr<Component>()> create;
    /// From a component of this class to the address its fields are measured from.
    std::function<void*(Component&)> self;
    FieldList fields;
    std::vector<MethodInfo> methods;

    const MethodInfo* method(std::string_view name) const;
    template <class T>
    static const ClassInfo& of();
};

namespace detail {
template <class V>
concept Numeric = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;
template <class V>
struct IsNumberList : std::false_type {};
template <class V>
struct IsNumberList<std::vector<V>>
    : std::bool_constant<Numeric<V> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3>> {};
template <class V>
concept HasNumbers =
    Numeric<V> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || IsNumberList<V>::value;

template <class V>
void numbersOf(const V& v, std::vector<double>& out) {
    if constexpr (Numeric<V>) {
        out.push_back(static_cast<double>(v));
    } else if constexpr (std::is_same_v<V, Vec2>) {
        out.insert(out.end(), {v.x, v.y});
    } else if constexpr (std::is_same_v<V, Vec3>) {
        out.insert(out.end(), {v.x, v.y, v.z});
    } else {
        for (const auto& item : v) numbersOf(item, out);
    }
}
}  // namespace detail

/// Builder used by a class's static declare().
template <class T>
class Declaration {
  public:
    explicit Declaration(FieldList& fields, std::vector<MethodInfo>* methods = nullptr)
        : fields_(fields), methods_(methods) {}

    template <class V>
    Declaration& field(std::string name, V T::*member, std::string doc = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.doc = std::move(doc);
        f.type = typeid(V);
        f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        f.copy = [member](const void* from, void* to, const CopyContext& ctx) {
            FieldTraits<V>::copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member,
                                 ctx);
        };
        f.codec = FieldTraits<V>::codec();
        if constexpr (detail::HasNumbers<V>)
            f.numbers = [](const void* field, std::vector<double>& out) {
                detail::numbersOf(*static_cast<const V*>(field), out);
            };
        fields_.fields.push_back(std::move(f));
        return *this;
    }

    // Limits of the field declared last:
    //   d.field("fireRate", &PlayerAttack::fireRate, "between shots").unit("s").atLeast(0);
    Declaration& unit(std::string u) {
        return last([&](FieldLimits& l) { l.unit = std::move(u); });
    }
    Declaration& atLeast(double v) {
        return last([&](FieldLimits& l) { l.min = v; });
    }
    Declaration& above(double v) {
        return last([&](FieldLimits& l) {
            l.min = v;
            l.minExclusive = true;
        });
    }
    Declaration& atMost(double v) {
        return last([&](FieldLimits& l) { l.max = v; });
    }
    Declaration& range(double lo, double hi) { return atLeast(lo).atMost(hi); }

    /// An invokable method: reachable by name from delayed calls and scene bindings.
    Declaration& method(std::string name, void (T::*fn)()) {
        if (methods_)
            methods_->push_back(
                {std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

  private:
    template <class F>
    Declaration& last(F&& change) {
        if (!fields_.fields.empty()) change(fields_.fields.back().limits);
        return *this;
    }
    FieldList& fields_;
    std::vector<MethodInfo>* methods_;
};

std::string readableTypeName(const std::type_info& type);

}  // namespace platform
