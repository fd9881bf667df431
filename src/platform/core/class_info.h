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
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/field_traits.h"

namespace platform {

class Component;

/// Which engine events a class overrides; classes that don't are never dispatched to.
enum Hook : unsigned {
    kHookFrame = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookAfterFrame = 1u << 2,
    kHookSceneLoaded = 1u << 3,
};

struct FieldInfo {
    std::string name;
    std::string doc;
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
        fields_.fields.push_back(std::move(f));
        return *this;
    }

    /// An invokable method: reachable by name from delayed calls and scene bindings.
    Declaration& method(std::string name, void (T::*fn)()) {
        if (methods_)
            methods_->push_back(
                {std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

  private:
    FieldList& fields_;
    std::vector<MethodInfo>* methods_;
};

std::string readableTypeName(const std::type_info& type);

}  // namespace platform
