// Every registered component class's declaration agrees with the loader.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/scene/declaration_check.h"
#include "test_components.h"
#include "testkit/test_engine.h"

namespace scenetest {
namespace {

TEST(Declaration, EveryRegisteredClassAgreesWithTheLoader) {
    auto classes = ComponentRegistry::instance().all();
    // Guards against an empty or half-filled registry, with which the loop below would pass
    // without checking much.
    ASSERT_GE(classes.size(), 4u);
    for (const ClassInfo* info : classes) {
        auto problems = checkDeclaration(*info);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Spoils a copied declaration in three ways and expects a separate problem for each, so one fault
// must not hide the next.
TEST(Declaration, FindsDisagreements) {
    ClassInfo info = ClassInfo::of<Mover>();  // a copy to spoil
    info.name = "Spoiled";
    // Copied by value because push_back may reallocate the vector, which would leave a reference
    // to its first element dangling. That first field is speed, a number.
    FieldInfo twice = info.fields.fields[0];
    info.fields.fields.push_back(twice);
    FieldInfo lying = info.fields.fields[0];
    lying.name = "lying";
    // Changing just the kind leaves the copied reader in place, so the declaration says "string"
    // while the reader still asks for "number".
    lying.codec.kind = "string";  // reads a number
    info.fields.fields.push_back(lying);
    FieldInfo odd = info.fields.fields[0];
    odd.name = "odd";
    odd.codec.kind = "quaternion";
    info.fields.fields.push_back(odd);

    auto problems = checkDeclaration(info);
    // A problem counts when it contains the fragment and also starts with the class name; rfind
    // with position 0 matches at the very start or not at all.
    auto has = [&](std::string_view f) {
        for (const auto& p : problems)
            if (p.find(f) != p.npos && p.rfind("Spoiled: ", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("field speed: declared twice"));
    EXPECT_TRUE(has("field lying: declared as \"string\" but its reader asks for \"number\""));
    EXPECT_TRUE(has("field odd: unknown kind \"quaternion\""));
}

class Concrete : public Behaviour<Concrete> {
  public:
    float a = 1;
    static void declare(Declaration<Concrete>& d) { d.field("a", &Concrete::a); }
};
// Inherits Behaviour<Concrete> through its base, so the class information it carries for copying
// is that of Concrete, and b would be lost in a copy.
class Derived : public Concrete {  // forgets to state its own class
  public:
    float b = 2;
};
// Its one constructor needs an int, so a copy can't start from a default-made instance.
class NoDefault : public Behaviour<NoDefault> {
  public:
    explicit NoDefault(int v) : v_(v) {}

  private:
    int v_;
};

TEST(Declaration, ClassesThatCopiesCantMakeAreNamed) {
    struct Case {
        const ClassInfo& info;
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {ClassInfo::of<Derived>(), "Derived", "its copies would be made as Concrete"},
        {ClassInfo::of<NoDefault>(), "NoDefault", "no default constructor"},
    };
    for (const Case& c : cases) {
        const auto problems = checkDeclaration(c.info);
        // ASSERT, because the next lines index problems[0].
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_EQ(problems[0].rfind(std::string(c.name) + ": ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    }
    // A copy never silently drops them or makes a look-alike: each is an error naming it.
    testkit::TestEngine t;
    // The original is legal to build, since addComponent passes the 3 on to the constructor; the
    // trouble starts when instantiate has to make the components again.
    Object& original = t->createObject("Thing");
    original.addComponent<Derived>();
    original.addComponent<NoDefault>(3);
    Object& copy = t->instantiate(original);
    // Asking for the base class also rules out a plain Concrete put in place of Derived.
    EXPECT_EQ(copy.getComponent<Concrete>(), nullptr);
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "Derived would be copied as Concrete"));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "NoDefault has no default constructor"));
}

}  // namespace
}  // namespace scenetest
