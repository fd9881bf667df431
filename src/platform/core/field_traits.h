#pragma once
// How each kind of designer field is copied (with references remapped) and read from data.
// Supported: bool, integers, floats, strings, Vec2, Vec3, Color, enumerations (names from
// EnumNames<E>), std::vector of any of these, plain records (a struct with a static
// declare(Declaration<R>&)), Ref<Object>, Ref<SomeComponent>, TemplateRef and Asset<T>.
#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Object;
class Component;
struct FieldList;
template <class T>
class Declaration;

/// Maps the parts of a template to the parts of its copy while a copy is made.
class CopyContext {
  public:
    virtual ~CopyContext() = default;
    /// The copy of `original` if it lies inside the copied tree, else null.
    virtual Object* mapObject(const Object* original) const = 0;
    virtual Component* mapComponent(const Component* original) const = 0;
};

/// A reference to a template (an object tree kept out of play) to make copies from.
struct TemplateRef {
    Ref<Object> root;
    Object* get() const { return root.get(); }
    explicit operator bool() const { return static_cast<bool>(root); }
    bool operator==(const TemplateRef& o) const { return root == o.root; }
};

/// A shared, read-only asset (sprite, clip, animation controller, font...) named in data.
template <class T>
struct Asset {
    std::string name;
    std::shared_ptr<const T> ptr;
    const T* get() const { return ptr.get(); }
    const T* operator->() const { return ptr.get(); }
    explicit operator bool() const { return ptr != nullptr; }
};

/// Reads one value of a scene file. The scene loader implements it over its file format and
/// reports every error with the file, object, component and field it came from.
class DataReader {
  public:
    virtual ~DataReader() = default;
    virtual bool readBool(bool& out) = 0;
    virtual bool readInteger(long long& out, long long min, long long max) = 0;
    virtual bool readNumber(double& out) = 0;
    virtual bool readString(std::string& out) = 0;
    virtual bool readVector(float* out, int count) = 0;  ///< 2D and 3D vectors
    virtual bool readColor(Color& out) = 0;
    virtual bool readEnum(int& out, const std::vector<std::string_view>& names) = 0;
    /// Calls `element` for each entry of a list, with a reader positioned on it.
    virtual bool readList(const std::function<bool(DataReader& element)>& element) = 0;
    virtual bool readRecord(const FieldList& fields, void* record) = 0;
    virtual bool readObject(Object*& out) = 0;
    virtual bool readComponent(Component*& out, const char* typeName,
                               bool (*matches)(const Component&)) = 0;
    virtual bool readTemplate(Object*& out) = 0;
    virtual bool readAsset(std::shared_ptr<const void>& out, std::type_index type,
                           std::string& name) = 0;
};

/// Writes one value out (state dumps). Objects and components are written as references.
class DataWriter {
  public:
    virtual ~DataWriter() = default;
    virtual void writeNull() = 0;
    virtual void writeBool(bool v) = 0;
    virtual void writeInteger(long long v) = 0;
    virtual void writeNumber(double v) = 0;
    virtual void writeString(std::string_view v) = 0;
    virtual void writeVector(const float* v, int count) = 0;
    virtual void writeColor(const Color& v) = 0;
    /// Calls `element` once per entry, with a writer positioned on the entry.
    virtual void writeList(size_t count,
                           const std::function<void(DataWriter& element, size_t i)>& element) = 0;
    virtual void writeRecord(const FieldList& fields, const void* record) = 0;
    virtual void writeObject(const Object* v) = 0;
    virtual void writeComponent(const Component* v) = 0;
};

struct FieldCodec {
    std::string kind;  ///< human-readable type, for error messages and field listings
    std::function<bool(DataReader&, void* field)> read;
    std::function<void(DataWriter&, const void* field)> write;
};

/// Specialize with `static constexpr std::array names{"A", "B"}` to read an enum by name.
template <class E>
struct EnumNames;

template <class T>
concept Record = requires(Declaration<T>& d) {
    T::declare(d);
};
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

template <class V>
struct FieldTraits;

namespace detail {
template <class V>
concept Writable = requires(DataWriter& w, const V& v) {
    FieldTraits<V>::write(w, v);
};
template <class V>
FieldCodec codecOf(std::string kind) {
    return {
        std::move(kind),
        [](DataReader& r, void* field) { return FieldTraits<V>::read(r, *static_cast<V*>(field)); },
        [](DataWriter& w, const void* field) {
            if constexpr (Writable<V>)
                FieldTraits<V>::write(w, *static_cast<const V*>(field));
            else
                w.writeNull();  // a kind of value with no written form
        }};
}
const FieldList& recordFields(const std::type_info& type, void (*declare)(FieldList&));
void copyRecordFields(const FieldList& fields, const void* from, void* to, const CopyContext& ctx);
template <Record R>
void declareRecord(FieldList& fields) {
    Declaration<R> d(fields);
    R::declare(d);
}
}  // namespace detail

template <class V>
struct PlainCopy {
    static void copy(const V& from, V& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static bool read(DataReader& r, bool& v) { return r.readBool(v); }
    static void write(DataWriter& w, bool v) { w.writeBool(v); }
    static FieldCodec codec() { return detail::codecOf<bool>("bool"); }
};

template <std::integral V>
struct FieldTraits<V> : PlainCopy<V> {
    static bool read(DataReader& r, V& v) {
        long long n = 0;
        if (!r.readInteger(n, static_cast<long long>(std::numeric_limits<V>::min()),
                           static_cast<long long>(std::numeric_limits<V>::max())))
            return false;
        v = static_cast<V>(n);
        return true;
    }
    static void write(DataWriter& w, V v) { w.writeInteger(static_cast<long long>(v)); }
    static FieldCodec codec() { return detail::codecOf<V>("integer"); }
};

template <std::floating_point V>
struct FieldTraits<V> : PlainCopy<V> {
    static bool read(DataReader& r, V& v) {
        double d = 0;
        if (!r.readNumber(d)) return false;
        v = static_cast<V>(d);
        return true;
    }
    static void write(DataWriter& w, V v) { w.writeNumber(static_cast<double>(v)); }
    static FieldCodec codec() { return detail::codecOf<V>("number"); }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static bool read(DataReader& r, std::string& v) { return r.readString(v); }
    static void write(DataWriter& w, const std::string& v) { w.writeString(v); }
    static FieldCodec codec() { return detail::codecOf<std::string>("string"); }
};

template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
    static bool read(DataReader& r, Vec2& v) { return r.readVector(&v.x, 2); }
    static void write(DataWriter& w, const Vec2& v) { w.writeVector(&v.x, 2); }
    static FieldCodec codec() { return detail::codecOf<Vec2>("2D vector"); }
};

template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
    static bool read(DataReader& r, Vec3& v) { return r.readVector(&v.x, 3); }
    static void write(DataWriter& w, const Vec3& v) { w.writeVector(&v.x, 3); }
    static FieldCodec codec() { return detail::codecOf<Vec3>("3D vector"); }
};

template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static bool read(DataReader& r, Color& v) { return r.readColor(v); }
    static void write(DataWriter& w, const Color& v) { w.writeColor(v); }
    static FieldCodec codec() { return detail::codecOf<Color>("colour"); }
};

template <NamedEnum E>
struct FieldTraits<E> : PlainCopy<E> {
    static bool read(DataReader& r, E& v) {
        std::vector<std::string_view> names(std::begin(EnumNames<E>::names),
                                            std::end(EnumNames<E>::names));
        int i = 0;
        if (!r.readEnum(i, names)) return false;
        v = static_cast<E>(i);
        return true;
    }
    static void write(DataWriter& w, E v) {
        const auto i = static_cast<size_t>(v);
        if (i < std::size(EnumNames<E>::names))
            w.writeString(EnumNames<E>::names[i]);
        else
            w.writeInteger(static_cast<long long>(v));
    }
    static FieldCodec codec() { return detail::codecOf<E>("enumeration"); }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& ctx) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<V>::copy(from[i], to[i], ctx);
    }
    static bool read(DataReader& r, std::vector<V>& v) {
        v.clear();
        return r.readList([&v](DataReader& e) {
            V item{};
            if (!FieldTraits<V>::read(e, item)) return false;
            v.push_back(std::move(item));
            return true;
        });
    }
    static void write(DataWriter& w, const std::vector<V>& v) {
        w.writeList(v.size(), [&v](DataWriter& e, size_t i) {
            FieldCodec c = FieldTraits<V>::codec();
            c.write(e, &v[i]);
        });
    }
    static FieldCodec codec() {
        return detail::codecOf<std::vector<V>>("list of " + FieldTraits<V>::codec().kind);
    }
};

template <Record R>
struct FieldTraits<R> {
    static const FieldList& fields() {
        return detail::recordFields(typeid(R), &detail::declareRecord<R>);
    }
    static void copy(const R& from, R& to, const CopyContext& ctx) {
        to = from;  // members the record does not declare are copied as they are
        detail::copyRecordFields(fields(), &from, &to, ctx);
    }
    static bool read(DataReader& r, R& v) { return r.readRecord(fields(), &v); }
    static void write(DataWriter& w, const R& v) { w.writeRecord(fields(), &v); }
    static FieldCodec codec() { return detail::codecOf<R>("record"); }
};

template <class T>
struct FieldTraits<Asset<T>> : PlainCopy<Asset<T>> {
    static bool read(DataReader& r, Asset<T>& v) {
        std::shared_ptr<const void> p;
        if (!r.readAsset(p, typeid(T), v.name)) return false;
        v.ptr = std::static_pointer_cast<const T>(p);
        return true;
    }
    static void write(DataWriter& w, const Asset<T>& v) {
        if (v.name.empty())
            w.writeNull();
        else
            w.writeString(v.name);
    }
    static FieldCodec codec() { return detail::codecOf<Asset<T>>("asset"); }
};

// Ref<Object>, Ref<SomeComponent> and TemplateRef need the full classes; see object.h.
template <class T>
struct FieldTraits<Ref<T>>;

}  // namespace platform
