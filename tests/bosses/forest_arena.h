#pragma once
// The third boss's arena as shipped (scene 16), with helpers to find its pieces, follow the
// copies the fight makes and run it until something happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bosses/big_ent_controller.h"
#include "bosses/thrid_boss_controller.h"
#include "platform/core/random.h"
#include "platform/ui/ui_image.h"
#include "testkit/shipped_level.h"
#include "testkit/test_engine.h"

namespace foresttest {

using namespace platform;

inline constexpr int kPlantArena = 16;
inline const char* const kRoots[] = {"Roots/RootWest", "Roots/RootEast", "Roots/RootSouthWest",
                                     "Roots/RootSouthEast"};

/// Played headless as the program plays it: frames of 1/60 s, every module but drawing and
/// sound, the progress of a new run.
struct ForestArena {
    testkit::TestEngine t;

    explicit ForestArena(std::uint64_t seed = 5) {
        testkit::startShipped(t.engine());
        Random::seed(seed);
        t->loadScene(kPlantArena);
        t.step();
        plant = t->findComponent<ThridBossController>();
        ent = at("BigEnt")->getComponent<BigEntController>();
    }

    Object* hero() { return t->findWithTag("Player"); }
    /// Takes the hero out of the fight: the bosses still aim at where it stands.
    void benchHero(Vec3 at = {0, -4, 0}) {
        hero()->transform().setPosition(at);
        heroObject = hero();
        heroObject->setActive(false);
    }
    /// The object in play at this path from a top object ("Roots/RootWest"), or null.
    Object* at(std::string_view path) {
        const auto slash = path.find('/');
        for (const auto& o : t->objects()) {
            if (o->parent() || o->name() != path.substr(0, slash) || o->removalRequested())
                continue;
            if (slash == std::string_view::npos) return o.get();
            Object* found = o->find(path.substr(slash + 1));
            if (found && !found->removalRequested()) return found;
        }
        return nullptr;
    }
    Object* root(int i) { return at(kRoots[i]); }
    void fell(int i) { t->remove(*root(i)); }
    float bar(const char* name) {
        return at(std::string("BossUI/") + name + "Back/" + name)
            ->getComponent<UIImage>()
            ->fillAmount;
    }
    /// Steps until `done` holds (true) or `seconds` of game time have passed (false).
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const double until = t->time().time + seconds;
        while (t->time().time < until) {
            if (done()) return true;
            t.step();
        }
        return done();
    }
    /// Wakes the Ent the way the fight does: every root falls.
    void wakeEnt() {
        for (int i = 0; i < 4; ++i) fell(i);
        t.step(2);
    }
    std::vector<Object*> named(std::string_view name) {
        std::vector<Object*> found;
        for (const auto& o : t->objects())
            if (o->name() == name && !o->parent() && o->activeInHierarchy() &&
                !o->removalRequested())
                found.push_back(o.get());
        return found;
    }

    platform::Engine* operator->() { return &t.engine(); }

    ThridBossController* plant = nullptr;
    BigEntController* ent = nullptr;
    Object* heroObject = nullptr;
};

/// Counts the copies of one name as they appear, frame by frame.
class CopyCounter {
  public:
    CopyCounter(ForestArena& arena, std::string name) : arena_(arena), name_(std::move(name)) {}
    /// Call once per frame; returns the new copies of this frame.
    std::vector<Object*> look() {
        std::vector<Object*> fresh;
        for (Object* o : arena_.named(name_)) {
            bool known = false;
            for (const Ref<Object>& s : seen_) known = known || s.get() == o;
            if (!known) {
                seen_.emplace_back(o);
                fresh.push_back(o);
            }
        }
        count_ += static_cast<int>(fresh.size());
        last_ = fresh;
        return fresh;
    }
    int count() const { return count_; }
    /// What the last `look` found.
    const std::vector<Object*>& lastFresh() const { return last_; }
    /// Counts only what appears from now on (what `look` returned last still counts).
    void restartFrom(int kept) { count_ = kept; }

  private:
    ForestArena& arena_;
    std::string name_;
    std::vector<Ref<Object>> seen_;
    int count_ = 0;
    std::vector<Object*> last_;
};

}  // namespace foresttest
