// Copies of templates: every component and field, with references remapped into the copy.
#include <gtest/gtest.h>

#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Held in a list field of Linker, so the copy test can check that references nested in list
// elements are remapped as well as those in direct fields.
struct Entry {
    Ref<Object> target;
    float weight = 1;
    static void declare(Declaration<Entry>& d) {
        d.field("target", &Entry::target).field("weight", &Entry::weight);
    }
};

// Has one declared field of each sort a copy must handle: object reference, component reference,
// list of structs, template reference and plain number. createdCalls and speedAtCreate are left
// out of declare() because they record what happened to an instance.
class Linker : public Behaviour<Linker> {
  public:
    Ref<Object> other;
    Ref<Linker> peer;
    std::vector<Entry> entries;
    TemplateRef spawn;
    float speed = 1;
    int createdCalls = 0;
    float speedAtCreate = -1;
    void onCreate() override {
        ++createdCalls;
        // Keeps the speed seen at creation. A copy whose fields were filled in too late would
        // record the default 1 here instead of the template's 4.
        speedAtCreate = speed;
    }
    static void declare(Declaration<Linker>& d) {
        d.field("other", &Linker::other)
            .field("peer", &Linker::peer)
            .field("entries", &Linker::entries)
            .field("spawn", &Linker::spawn)
            .field("speed", &Linker::speed);
    }
};

TEST(Template, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    testkit::TestEngine t;
    Object& outside = t->createObject("outside");
    Object& templ = t->createTemplate("Enemy");
    templ.setTag("Enemy");
    Object& gun = t->createObject("Gun", &templ);
    auto& rootLink = templ.addComponent<Linker>();
    auto& gunLink = gun.addComponent<Linker>();
    // gun sits under templ, so references to it must lead to the copy's own Gun. outside does not,
    // so references to it must come through unchanged.
    rootLink.other = gun;
    rootLink.peer = gunLink;
    rootLink.entries = {{Ref<Object>(gun), 2}, {Ref<Object>(outside), 3}};
    rootLink.speed = 4;
    gunLink.other = outside;
    EXPECT_EQ(rootLink.createdCalls, 0);  // templates are out of play

    Object& copy = t->instantiate(templ, {3, 4, 0}, Quat::aboutZ(0));
    auto* link = copy.getComponent<Linker>();
    Object* copiedGun = copy.find("Gun");
    ASSERT_NE(link, nullptr);
    ASSERT_NE(copiedGun, nullptr);
    EXPECT_NE(copiedGun, &gun);
    EXPECT_EQ(link->other.get(), copiedGun);
    EXPECT_EQ(link->peer.get(), copiedGun->getComponent<Linker>());
    EXPECT_EQ(link->entries[0].target.get(), copiedGun);
    EXPECT_EQ(link->entries[1].target.get(), &outside);
    EXPECT_EQ(link->entries[1].weight, 3);
    EXPECT_EQ(copiedGun->getComponent<Linker>()->other.get(), &outside);
    EXPECT_EQ(copy.tag(), "Enemy");
    // The template carries the same tag, so getting the copy back shows that the search passes
    // templates over.
    EXPECT_EQ(t->findWithTag("Enemy"), &copy);
    // Created during the copy, with the fields and placement already in place.
    EXPECT_EQ(link->createdCalls, 1);
    EXPECT_EQ(link->speedAtCreate, 4);
    EXPECT_EQ(copy.transform().position(), (Vec3{3, 4, 0}));
}

TEST(Template, RemovedTargetReadsAsEmpty) {
    testkit::TestEngine t;
    Object& a = t->createObject("a");
    auto& link = t->createObject("b").addComponent<Linker>();
    link.other = a;
    t->remove(a);
    EXPECT_EQ(link.other.get(), &a);  // still there until the frame ends
    // Removal takes effect at the end of this step, and the reference empties with it.
    t.step();
    EXPECT_FALSE(link.other);
    // wasSet() still tells a reference whose target went away from one that was never assigned.
    EXPECT_TRUE(link.other.wasSet());
}

TEST(Template, InactiveTemplatePartsStayInactiveInTheCopy) {
    testkit::TestEngine t;
    Object& templ = t->createTemplate("Panel");
    Object& hidden = t->createObject("Hidden", &templ);
    hidden.setActive(false);
    auto& link = hidden.addComponent<Linker>();
    (void)link;
    Object& copy = t->instantiate(templ);
    Object* h = copy.find("Hidden");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->activeInHierarchy());
    EXPECT_EQ(h->getComponent<Linker>()->createdCalls, 0);  // created at its first showing
    h->setActive(true);
    EXPECT_EQ(h->getComponent<Linker>()->createdCalls, 1);
}

}  // namespace
