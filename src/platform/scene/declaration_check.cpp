/*
 * Tests a component class by running its field codecs in both directions. SampleWriter first
 * answers their reads with made-up values and records matching JSON, which exposes a codec that
 * asks for another kind than the one declared. FieldReader then loads that JSON into a second,
 * fresh instance, which exposes values the loader would refuse. Both passes add to one list of
 * problems, and checkAllDeclarations repeats the test for the registered classes.
 */
#include "platform/scene/declaration_check.h"

#include <algorithm>
#include <set>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/scene/field_reader.h"

namespace platform {

namespace {

// Answers each read with a sample value and records the JSON that would give it.
class SampleWriter final : public DataReader {
  public:
    // The field text is the path shown in problems, and depth counts the lists and records entered
    // so far. List elements are given their list's limits, while a record's fields bring their
    // own.
    SampleWriter(std::vector<std::string>& problems, std::string field, std::string kind, int depth,
                 FieldLimits limits = {})
        : problems_(problems),
          field_(std::move(field)),
          kind_(std::move(kind)),
          depth_(depth),
          limits_(std::move(limits)) {}
    Json value;

    bool readBool(bool& out) override { return answer("bool", out = true); }
    bool readInteger(long long& out, long long min, long long max) override {
        // The limits propose a value, but the integer type's own range has the last word: a
        // proposed 7 with a max of 1 becomes 1.
        out = std::clamp(static_cast<long long>(limits_.sample(7)), min, max);
        return answer("integer", out);
    }
    bool readNumber(double& out) override { return answer("number", out = limits_.sample(0.5)); }
    bool readString(std::string& out) override { return answer("string", out = "sample"); }
    bool readVector(float* out, int count) override {
        Json v = Json::array();
        for (int i = 0; i < count; ++i)
            v.push_back(out[i] = static_cast<float>(limits_.sample(i + 1)));
        return answer(count == 2 ? "2D vector" : "3D vector", v);
    }
    bool readColor(Color& out) override {
        out = {0.2f, 0.4f, 0.6f, 0.8f};
        // The same colour as bytes: 0.2 x 255 = 51, which is 33 in hex, and so on to 0.8 x 255 =
        // 204, which is cc. The loader's hex parser therefore gets back what was stored in out.
        return answer("colour", "#336699cc");
    }
    bool readEnum(int& out, const std::vector<std::string_view>& names) override {
        // Needed before the lines below, since back() on an empty vector is undefined.
        if (names.empty()) return problem("its enumeration has no names");
        // Takes the last name, so the sample uses the highest index the list allows.
        out = static_cast<int>(names.size() - 1);
        return answer("enumeration", std::string(names.back()));
    }
    bool readList(const std::function<bool(DataReader& element)>& element) override {
        Json list = Json::array();
        const std::string prefix = "list of ";
        // Without the prefix there is no element kind to pass on, so the element reader is not
        // run.
        if (kind_.rfind(prefix, 0) != 0) return answer("list", list);
        // Each nested list or record adds one to the depth. From 8 on the list stays empty, which
        // is still valid JSON for it and ends the recursion.
        if (depth_ < 8) {  // a record may hold a list of itself
            // Only the first prefix is removed: for "list of list of number" the element is
            // checked as "list of number".
            SampleWriter e(problems_, field_ + "[0]", kind_.substr(prefix.size()), depth_ + 1,
                           limits_);
            if (!element(e)) return false;
            list.push_back(e.value);
        }
        // Answers with the declared kind itself, so this comparison passes; the element's kind was
        // already compared by its own writer.
        return answer(kind_, list);
    }
    bool readRecord(const FieldList& fields, void* record) override {
        Json r = Json::object();
        for (const auto& f : fields.fields) {
            // Extends the path as the loader does, giving names such as "items[0].count".
            SampleWriter w(problems_, field_ + "." + f.name, f.codec.kind, depth_ + 1, f.limits);
            if (!f.codec.read || !f.address)
                return problem("record field " + f.name + " has no reader");
            if (!f.codec.read(w, f.address(record))) return false;
            r[f.name] = w.value;
        }
        return answer("record", r);
    }
    bool readObject(Object*& out) override {
        // References are sampled as null, which FieldReader accepts without needing any object,
        // template or asset to exist.
        out = nullptr;
        return answer("object reference", nullptr);
    }
    bool readComponent(Component*& out, const char*, bool (*)(const Component&)) override {
        out = nullptr;
        return answer("component reference", nullptr);
    }
    bool readTemplate(Object*& out) override {
        out = nullptr;
        return answer("template", nullptr);
    }
    bool readAsset(std::shared_ptr<const void>& out, std::type_index, std::string& name) override {
        out = nullptr;
        name.clear();
        return answer("asset", nullptr);
    }

  private:
    // Stores the JSON before comparing the kinds, so value is set even on a mismatch; the code
    // that made the writer uses it only when the read returned true.
    bool answer(const std::string& asked, Json v) {
        value = std::move(v);
        if (asked != kind_)
            return problem("declared as \"" + kind_ + "\" but its reader asks for \"" + asked +
                           "\"");
        return true;
    }
    bool problem(const std::string& what) {
        problems_.push_back("field " + field_ + ": " + what);
        return false;
    }
    std::vector<std::string>& problems_;
    std::string field_;
    std::string kind_;
    int depth_;
    FieldLimits limits_;
};

// Strips "list of " (8 characters) and asks again about the rest, so nested lists are known
// exactly when their innermost kind is.
bool knownKind(const std::string& kind) {
    static const std::set<std::string> kinds{
        "bool",   "integer",     "number", "string",           "2D vector",           "3D vector",
        "colour", "enumeration", "record", "object reference", "component reference", "template",
        "asset"};
    if (kind.rfind("list of ", 0) == 0) return knownKind(kind.substr(8));
    return kinds.count(kind) > 0;
}

// Accepts ASCII letters, digits and underscores, with no digit in front. Dots and brackets are
// kept out because field paths use them as separators.
bool isIdentifier(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

}  // namespace

std::vector<std::string> checkDeclaration(const ClassInfo& info) {
    std::vector<std::string> problems;
    if (!info.create) problems.push_back("it can't be made from data (no default constructor)");
    // Compares addresses, not names: the instance must return the very ClassInfo it was created
    // from. A derived class that inherits classInfo() from its parent fails here.
    if (info.create && &info.create()->classInfo() != &info)
        problems.push_back("its copies would be made as " + info.create()->classInfo().name +
                           ": a component class derived from another states its own class "
                           "(derive it from Behaviour<" +
                           info.name + "> or override classInfo())");
    std::set<std::string> names;
    bool complete = true;
    for (const auto& f : info.fields.fields) {
        if (!isIdentifier(f.name))
            problems.push_back("field " + inQuotes(f.name) + ": not a plain identifier");
        if (!names.insert(f.name).second)
            problems.push_back("field " + f.name + ": declared twice");
        if (!knownKind(f.codec.kind))
            problems.push_back("field " + f.name + ": unknown kind " + inQuotes(f.codec.kind));
        if (!f.codec.read || !f.address || !f.copy) {
            problems.push_back("field " + f.name + ": missing its reader, address or copy");
            // One incomplete field skips sampling for the whole class, because the passes below
            // call these functions without testing them again.
            complete = false;
        }
    }
    if (info.create && complete) {
        // Make a document of sample values from the declaration, then load it for real.
        std::unique_ptr<Component> sampled = info.create();
        Json doc = Json::object();
        for (const auto& f : info.fields.fields) {
            SampleWriter w(problems, f.name, f.codec.kind, 0, f.limits);
            // A field whose sample failed is left out of the document, so the load below does not
            // report it a second time. self gives the pointer that the field's address function
            // starts from.
            if (f.codec.read(w, f.address(info.self(*sampled)))) doc[f.name] = w.value;
        }
        // A fresh instance, so the load does not run on top of the sample values written above.
        std::unique_ptr<Component> loaded = info.create();
        SceneContext context;
        std::vector<Object*> roots;
        LoadErrors errors;
        // Sample references are null, so bindings can't resolve; everything else must load.
        FieldScope scope{context, roots, errors, Where{"(sample document)", "", info.name, ""},
                         false};
        FieldReader::readFields(scope, doc, info.fields, info.self(*loaded), info.name, "");
        for (const auto& e : errors.errors()) problems.push_back("loading sample values: " + e);
    }
    // The class name is put in front here, once, so the code above can write its messages without
    // it.
    for (auto& p : problems) p = info.name + ": " + p;
    return problems;
}

std::vector<std::string> checkAllDeclarations() {
    std::vector<std::string> all;
    for (const ClassInfo* info : ComponentRegistry::instance().all())
        for (std::string& p : checkDeclaration(*info)) all.push_back(std::move(p));
    return all;
}

}  // namespace platform
