#pragma once
// The DataReader over JSON: reads one designer field's value into the field, reporting every
// problem with the file, object, component and field it sits in.
//
// Value forms: numbers, true/false, strings; vectors [x, y] or [x, y, z] (a 3D vector may
// leave out z); colours "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0-1; enumerations by
// name; lists as arrays; records as objects; object references by path ("HUD/LifeLabel");
// component references by path (the first component of the field's type) or
// {"object": path, "type": "TypeName"}; templates and assets by name; null for none.
#include <string>
#include <vector>

#include "platform/core/class_info.h"
#include "platform/core/field_traits.h"
#include "platform/scene/json_parse.h"
#include "platform/scene/load_errors.h"
#include "platform/scene/scene_context.h"

namespace platform {

/// What every value of one component shares while it is read.
struct FieldScope {
    SceneContext& context;
    const std::vector<Object*>& roots;  ///< the top objects of the file, for paths
    LoadErrors& errors;
    Where where;                ///< file, object and component; the reader adds the field
    bool checkBindings = true;  ///< whether method bindings must resolve (see method_binding.h)
};

class FieldReader final : public DataReader {
  public:
    FieldReader(FieldScope& scope, const Json& value, std::string field)
        : scope_(scope), value_(value), field_(std::move(field)) {}

    bool readBool(bool& out) override;
    bool readInteger(long long& out, long long min, long long max) override;
    bool readNumber(double& out) override;
    bool readString(std::string& out) override;
    bool readVector(float* out, int count) override;
    bool readColor(Color& out) override;
    bool readEnum(int& out, const std::vector<std::string_view>& names) override;
    bool readList(const std::function<bool(DataReader& element)>& element) override;
    bool readRecord(const FieldList& fields, void* record) override;
    bool readObject(Object*& out) override;
    bool readComponent(Component*& out, const char* typeName,
                       bool (*matches)(const Component&)) override;
    bool readTemplate(Object*& out) override;
    bool readAsset(std::shared_ptr<const void>& out, std::type_index type,
                   std::string& name) override;

    /// Reads the members of a JSON object into the fields of a component or record; unknown
    /// names are errors. `owner` names the class in messages.
    static bool readFields(FieldScope& scope, const Json& object, const FieldList& fields,
                           void* target, const std::string& owner, const std::string& prefix);

  private:
    /// The declared range of a field just read; an error naming the field when outside.
    static bool inRange(FieldScope& scope, const FieldInfo& f, const void* field,
                        const std::string& name);
    bool templateNamed(const Json& name, Object*& out);
    bool fail(const std::string& message);
    bool expected(const std::string& what);
    bool toFloat(const Json& v, float& out, const char* what);
    Object* resolve(const Json& path);

    FieldScope& scope_;
    const Json& value_;
    std::string field_;
};

/// The class name of a mangled C++ type name, without its namespace ("Text").
std::string readableName(const char* mangled);

}  // namespace platform
