#pragma once
// Small components for the loader's tests, covering every kind of designer field.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace scenetest {

using namespace platform;

enum class Mood { Calm, Angry, Sleepy };

}  // namespace scenetest

template <>
struct platform::EnumNames<scenetest::Mood> {
    static constexpr std::array names{"Calm", "Angry", "Sleepy"};
};

namespace scenetest {

struct Weighted {
    Ref<Object> item;
    int weight = 1;  ///< [>= 0]
    static void declare(Declaration<Weighted>& d) {
        d.field("item", &Weighted::item).field("weight", &Weighted::weight);
    }
};

/// Shaped like the interface toolkit's binding: the loader checks it.
struct Binding {
    Ref<Object> target;
    std::string component;
    std::string method;
    static void declare(Declaration<Binding>& d) {
        d.field("target", &Binding::target)
            .field("component", &Binding::component)
            .field("method", &Binding::method);
    }
};

struct Note {
    std::string text;
    static void declare(Declaration<Note>& d) { d.field("text", &Note::text); }
};

class Mover;

/// One field of every kind.
class AllKinds : public Behaviour<AllKinds> {
  public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    long long big = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Vec2 offset;
    Vec3 point;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<Weighted> table;
    Ref<Object> other;
    Ref<Mover> mover;
    TemplateRef spawn;
    Asset<Note> note;
    std::vector<Binding> onClick;

    static void declare(Declaration<AllKinds>& d) {
        d.field("flag", &AllKinds::flag)
            .field("count", &AllKinds::count)
            .field("small", &AllKinds::small)
            .field("big", &AllKinds::big)
            .field("speed", &AllKinds::speed)
            .field("precise", &AllKinds::precise)
            .field("label", &AllKinds::label)
            .field("offset", &AllKinds::offset)
            .field("point", &AllKinds::point)
            .field("tint", &AllKinds::tint)
            .field("mood", &AllKinds::mood)
            .field("numbers", &AllKinds::numbers)
            .field("table", &AllKinds::table)
            .field("other", &AllKinds::other)
            .field("mover", &AllKinds::mover)
            .field("spawn", &AllKinds::spawn)
            .field("note", &AllKinds::note)
            .field("onClick", &AllKinds::onClick);
    }
};

/// Moves its object along x every frame.
class Mover : public Behaviour<Mover> {
  public:
    float speed = 1;  ///< world units per second
    Ref<Object> follow;
    void onFrame() override;
    void Stop() { speed = 0; }
    static void declare(Declaration<Mover>& d) {
        d.field("speed", &Mover::speed)
            .field("follow", &Mover::follow)
            .method("Stop", &Mover::Stop);
    }
};

/// Makes a copy of `spawn` every `every` frames at its own position, up to `limit` copies.
class Spawner : public Behaviour<Spawner> {
  public:
    TemplateRef spawn;
    int every = 1;  ///< frames [>= 1]
    int limit = 1;
    int made = 0;
    int createdSeen = 0;  ///< how many objects existed at onCreate (the whole scene must)
    void onCreate() override { createdSeen = static_cast<int>(engine().objectCount()); }
    void onFrame() override;
    static void declare(Declaration<Spawner>& d) {
        d.field("spawn", &Spawner::spawn)
            .field("every", &Spawner::every)
            .field("limit", &Spawner::limit);
    }
};

/// Counts its own life events.
class Tracker : public Behaviour<Tracker> {
  public:
    Ref<Tracker> peer;
    int created = 0;
    int firstFrames = 0;
    void onCreate() override { ++created; }
    void onFirstFrame() override { ++firstFrames; }
    static void declare(Declaration<Tracker>& d) { d.field("peer", &Tracker::peer); }
};

}  // namespace scenetest
