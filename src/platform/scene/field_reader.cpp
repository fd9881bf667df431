/*
 * Turns JSON values into typed fields and reports what does not fit. readFields walks the keys of
 * an object, finds the declared field for each and hands its codec a FieldReader; the codec calls
 * back the read method for its type. Lists and records create further readers that share the scope
 * and extend the path shown in messages. A failed field is reported and the walk goes on, so one
 * load can show several problems, and the false result travels up to the caller.
 */
#include "platform/scene/field_reader.h"

#include <cxxabi.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/core/class_info.h"
#include "platform/core/object.h"
#include "platform/scene/file_source.h"
#include "platform/scene/method_binding.h"
#include "platform/scene/object_paths.h"
#include "platform/scene/template_library.h"

namespace platform {

std::string readableName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    // Drops the namespace: "platform::Object" becomes "Object".
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool FieldReader::fail(const std::string& message) {
    // Works on a copy, because the scope is shared with the readers of other fields and must keep
    // its own location.
    Where w = scope_.where;
    w.field = field_;
    scope_.errors.error(w, message);
    return false;
}

bool FieldReader::expected(const std::string& what) {
    return fail("expected " + what + ", got " + describeJson(value_));
}

bool FieldReader::readBool(bool& out) {
    if (!value_.is_boolean()) return expected("true or false");
    out = value_.get<bool>();
    return true;
}

bool FieldReader::readInteger(long long& out, long long min, long long max) {
    auto range = [&] {
        return fail("the number " + value_.dump() + " is outside " + std::to_string(min) + " to " +
                    std::to_string(max));
    };
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // long long range would wrap if read as signed.
    if (value_.is_number_unsigned()) {
        auto u = value_.get<unsigned long long>();
        // A negative max has to be caught before the cast: -1 would become the greatest unsigned
        // value and let everything through.
        if (max < 0 || u > static_cast<unsigned long long>(max)) return range();
        out = static_cast<long long>(u);
        return true;
    }
    if (value_.is_number_integer()) {
        // Written before the range test, so after a failure out may hold the refused number;
        // callers must go by the return value.
        out = value_.get<long long>();
        return out < min || out > max ? range() : true;
    }
    if (value_.is_number_float()) {
        double d = value_.get<double>();
        // Whole numbers written as floats pass, so 2e3 reads as 2000 while 2.5 is refused.
        if (d != std::floor(d)) return expected("a whole number");
        // Compare in long long only once the double is known to fit one.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return range();
        // The cast is defined only inside the bounds above. The upper one is exclusive because
        // 2^63 is one past the greatest long long.
        out = static_cast<long long>(d);
        return out < min || out > max ? range() : true;
    }
    return expected("a whole number");
}

bool FieldReader::toFloat(const Json& v, float& out, const char* what) {
    if (!v.is_number()) return expected(what);
    double d = v.get<double>();
    // Checked while still a double, since converting a value beyond the float range is undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return fail("the number " + v.dump() + " is too large");
    out = static_cast<float>(d);
    return true;
}

bool FieldReader::readNumber(double& out) {
    // Every number field is stored as a float or narrower: keep values a float can hold.
    float f = 0;
    if (!toFloat(value_, f, "a number")) return false;
    // f only probes the range; out gets the full double, not the value rounded to a float.
    out = value_.get<double>();
    return true;
}

bool FieldReader::readString(std::string& out) {
    if (!value_.is_string()) return expected("a string");
    out = value_.get<std::string>();
    return true;
}

bool FieldReader::readVector(float* out, int count) {
    const char* shape = count == 2 ? "a 2D vector [x, y]" : "a vector [x, y, z] or [x, y]";
    if (!value_.is_array()) return expected(shape);
    size_t n = value_.size();
    // A 3D vector may leave out z, but a 2D vector needs exactly two numbers.
    if (n != static_cast<size_t>(count) && !(count == 3 && n == 2)) return expected(shape);
    for (int i = 0; i < count; ++i) {
        // Zeroed first, so a missing z ends up as 0: [4, 5] read as 3D gives 4, 5, 0.
        out[i] = 0;
        if (static_cast<size_t>(i) < n && !toFloat(value_[i], out[i], shape)) return false;
    }
    return true;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool parseHexColor(const std::string& s, Color& out) {
    // Seven characters are # and three pairs, nine add the alpha pair. Both lengths leave whole
    // pairs after the #, so s[i + 1] below stays inside the string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "#ff8000" gives 1, 128 / 255 = about 0.502, and 0; alpha keeps its initial 1 because the
        // loop ends after three pairs.
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}
}  // namespace

bool FieldReader::readColor(Color& out) {
    const char* shape = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0-1";
    if (value_.is_string())
        return parseHexColor(value_.get<std::string>(), out) ? true : expected(shape);
    if (!value_.is_array() || value_.size() < 3 || value_.size() > 4) return expected(shape);
    // With three numbers the alpha stays 1. The parts are collected here so that out is left alone
    // unless the whole colour is good.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value_.size(); ++i) {
        if (!toFloat(value_[i], parts[i], shape)) return false;
        if (parts[i] < 0 || parts[i] > 1)
            return fail("colour parts are 0-1, got " + value_[i].dump());
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

bool FieldReader::readEnum(int& out, const std::vector<std::string_view>& names) {
    if (value_.is_string()) {
        // The match is exact, including case, and the result is the position in names.
        const auto& s = value_.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                out = static_cast<int>(i);
                return true;
            }
    }
    std::string known;
    for (auto n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    // A value of the wrong type and an unknown name get different messages, both listing the
    // accepted names.
    if (!value_.is_string()) return expected("one of: " + known);
    return fail(inQuotes(value_.get_ref<const std::string&>()) + " is not one of: " + known);
}

bool FieldReader::readList(const std::function<bool(DataReader& element)>& element) {
    if (!value_.is_array()) return expected("a list [...]");
    bool ok = true;
    for (size_t i = 0; i < value_.size(); ++i) {
        FieldReader e(scope_, value_[i], field_ + "[" + std::to_string(i) + "]");
        // The element is read before ok is looked at. The other way round, && would skip the
        // remaining elements after the first failure and their errors would go unreported.
        ok = element(e) && ok;
    }
    return ok;
}

bool FieldReader::readFields(FieldScope& scope, const Json& object, const FieldList& fields,
                             void* target, const std::string& owner, const std::string& prefix) {
    bool ok = true;
    // Goes by the keys in the document, not by the declared fields: a field the document omits is
    // no error and keeps the value target already has, while an undeclared key is an error.
    for (const auto& [key, value] : object.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        const FieldInfo* f = fields.find(key);
        if (!f) {
            std::string known;
            for (const auto& fi : fields.fields) known += (known.empty() ? "" : ", ") + fi.name;
            Where w = scope.where;
            w.field = name;
            scope.errors.error(
                w, "unknown field of " + owner +
                       (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
            ok = false;
            continue;
        }
        FieldReader r(scope, value, name);
        if (!f->codec.read(r, f->address(target))) {
            ok = false;
            continue;
        }
        // The codec has already stored the value when its range is judged, so an out-of-range
        // value is reported but stays in the field. inRange comes first in the expression so that
        // it runs even after an earlier failure.
        ok = inRange(scope, *f, f->address(target), name) && ok;
    }
    return ok;
}

bool FieldReader::inRange(FieldScope& scope, const FieldInfo& f, const void* field,
                          const std::string& name) {
    // Fields without a range, or without a function that extracts their numbers, pass unchecked.
    if (!f.limits.hasRange() || !f.numbers) return true;
    std::vector<double> values;
    // Reads the numbers back from the stored field, so one loop serves single numbers and fields
    // that hold several. The first violation ends it, giving at most one range error per field.
    f.numbers(field, values);
    for (double v : values) {
        const std::string problem = f.limits.violation(v);
        if (problem.empty()) continue;
        Where w = scope.where;
        w.field = name;
        std::string unit = f.limits.unit.empty() ? "" : " (" + f.limits.unit + ")";
        // A stream prints 2.5 where std::to_string would give 2.500000.
        std::ostringstream text;
        text << v;
        scope.errors.error(w, "the value " + text.str() + " is out of range: it " + problem + unit);
        return false;
    }
    return true;
}

bool FieldReader::readRecord(const FieldList& fields, void* record) {
    if (!value_.is_object()) return expected("a record {...}");
    // Passing field_ as the prefix makes inner errors show the whole path, such as
    // "items[0].count".
    if (!readFields(scope_, value_, fields, record, "this record", field_)) return false;
    // Comes after the fields because the check looks at the filled record, not the JSON. The scope
    // can turn it off for loads whose references are all null.
    if (scope_.checkBindings && isMethodBinding(fields)) {
        std::string problem = checkMethodBindingRecord(fields, record);
        if (!problem.empty()) return fail(problem);
    }
    return true;
}

Object* FieldReader::resolve(const Json& path) {
    if (!path.is_string()) {
        // The result of expected is dropped: this method signals failure by returning null, after
        // the error has been logged.
        expected("an object path such as \"HUD/LifeLabel\", or null");
        return nullptr;
    }
    std::string error;
    Object* o = resolvePath(scope_.roots, path.get_ref<const std::string&>(), error);
    if (!o) fail(error);
    return o;
}

bool FieldReader::readObject(Object*& out) {
    out = nullptr;
    if (value_.is_null()) return true;
    // An object field may stand for a template too (a drop table's items): {"template": name}.
    if (value_.is_object() && value_.size() == 1 && value_.contains("template"))
        return templateNamed(value_["template"], out);
    out = resolve(value_);
    return out != nullptr;
}

// Accepts a plain object path, or {"object": path, "type": name} where the object has several
// components that would fit. The result is a plain pointer to a component that its object goes on
// holding.
bool FieldReader::readComponent(Component*& out, const char* typeName,
                                bool (*matches)(const Component&)) {
    out = nullptr;
    if (value_.is_null()) return true;
    const std::string wanted = readableName(typeName);
    std::string exact;
    // Points into the JSON rather than copying it, and moves to the "object" entry for the longer
    // form.
    const Json* path = &value_;
    if (value_.is_object()) {
        // Unknown keys are refused first, so a misspelt "type" is reported instead of silently
        // picking the first match.
        for (const auto& [key, v] : value_.items())
            if (key != "object" && key != "type")
                return fail("unknown key " + inQuotes(key) + " in a component reference");
        if (!value_.contains("object")) return expected("{\"object\": path, \"type\": name}");
        path = &value_["object"];
        if (value_.contains("type")) {
            if (!value_["type"].is_string()) return fail("\"type\" must be a component type name");
            exact = value_["type"].get<std::string>();
        }
    }
    Object* o = resolve(*path);
    if (!o) return false;
    for (const auto& c : o->components()) {
        // Takes the first component, in the object's order, that is not removed and passes
        // matches. A given type narrows this further by exact class name; it cannot bring in a
        // component that matches rejects.
        if (c->removed() || !matches(*c)) continue;
        if (!exact.empty() && c->classInfo().name != exact) continue;
        out = c.get();
        return true;
    }
    std::string type = exact.empty() ? wanted : exact + " (a " + wanted + ")";
    return fail(inQuotes(pathOf(*o)) + " has no component " + type);
}

bool FieldReader::readTemplate(Object*& out) {
    out = nullptr;
    if (value_.is_null()) return true;
    return templateNamed(value_, out);
}

bool FieldReader::templateNamed(const Json& name, Object*& out) {
    if (!name.is_string()) return expected("a template name, or null");
    if (!scope_.context.templates) return fail("templates can't be used here");
    Where w = scope_.where;
    w.field = field_;
    // The library receives the location and the error list, so a null result is passed on as false
    // without a further message here.
    out = scope_.context.templates->forReference(name.get<std::string>(), w, scope_.errors);
    return out != nullptr;
}

bool FieldReader::readAsset(std::shared_ptr<const void>& out, std::type_index type,
                            std::string& name) {
    out = nullptr;
    name.clear();
    if (value_.is_null()) return true;
    if (!value_.is_string()) return expected("an asset name, or null");
    name = value_.get<std::string>();
    const std::string kind = readableName(type.name());
    std::string why;
    // The name is judged before it reaches the store or the file lookup below.
    if (!isSafeDataName(name, why))
        return fail("bad " + kind + " name " + inQuotes(name) + ": " + why);
    AssetStore* store = scope_.context.assets;
    Where w = scope_.where;
    w.field = field_;
    // With a loader the asset must really load, and a failure is an error. Without one, the two
    // branches below at most warn and return true, leaving out null while name keeps the text that
    // was read.
    if (store && store->hasLoader(type)) {
        std::string error;
        out = store->get(type, name, error);
        return out ? true : fail(kind + " " + inQuotes(name) + " can't be loaded: " + error);
    }
    if (scope_.context.checkAssetFiles) {
        // Only the file's presence is tested; its content is not read without a loader.
        if (!scope_.context.assetFileExists(name))
            scope_.errors.warning(
                w, "cannot check " + kind + " " + inQuotes(name) +
                       ": no loader for it here and no file of that name under the assets folder");
        return true;
    }
    scope_.errors.warning(w,
                          "no loader for " + kind + " assets; " + inQuotes(name) + " stays empty");
    return true;
}

}  // namespace platform
