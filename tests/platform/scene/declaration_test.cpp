// Every registered component class's declaration agrees with the loader.
#include <gtest/gtest.h>

#include "platform/core/registry.h"
#include "platform/scene/declaration_check.h"
#include "test_components.h"

namespace scenetest {
namespace {

TEST(Declaration, EveryRegisteredClassAgreesWithTheLoader) {
    auto classes = ComponentRegistry::instance().all();
    ASSERT_GE(classes.size(), 4u);
    for (const ClassInfo* info : classes) {
        auto problems = checkDeclaration(*info);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST(Declaration, FindsDisagreements) {
    ClassInfo info = ClassInfo::of<Mover>();  // a copy to spoil
    info.name = "Spoiled";
    FieldInfo twice = info.fields.fields[0];
    info.fields.fields.push_back(twice);
    FieldInfo lying = info.fields.fields[0];
    lying.name = "lying";
    lying.codec.kind = "string";  // reads a number
    info.fields.fields.push_back(lying);
    FieldInfo odd = info.fields.fields[0];
    odd.name = "odd";
    odd.codec.kind = "quaternion";
    info.fields.fields.push_back(odd);

    auto problems = checkDeclaration(info);
    auto has = [&](std::string_view f) {
        for (const auto& p : problems)
            if (p.find(f) != p.npos && p.rfind("Spoiled: ", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("field speed: declared twice"));
    EXPECT_TRUE(has("field lying: declared as \"string\" but its reader asks for \"number\""));
    EXPECT_TRUE(has("field odd: unknown kind \"quaternion\""));
}

}  // namespace
}  // namespace scenetest
