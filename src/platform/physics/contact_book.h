#pragma once
// Which colliders touch which: Box2D's contacts and our own sensor overlaps, counted per pair
// of colliders, turned into begin and end events once a step is over.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider2d.h"

namespace platform::detail {

struct PairState {
    Collider2D* a = nullptr;  ///< the collider with the lower serial
    Collider2D* b = nullptr;
    int contacts = 0;  ///< touching Box2D contacts between their fixtures
    bool own = false;  ///< overlap found by our sensor pass
    std::uint64_t ownStep = 0;
    bool trigger = false;   ///< either side was a trigger when they met
    bool reported = false;  ///< the begin event has been delivered
    bool toldA = false;     ///< a's components heard the begin (an end goes only to them)
    bool toldB = false;
    bool queued = false;    ///< in the changed list
    Vec2 point, normal;     ///< first contact; normal from a towards b
    Vec2 relativeVelocity;  ///< b's velocity minus a's as they met
    bool touching() const { return contacts > 0 || own; }
};

/// Plain pointers: components and objects are only ever deleted at the end of a frame or
/// with the engine, never while a step's events are being delivered.
struct ContactEvent {
    enum class Kind { TriggerEnd, TriggerBegin, CollisionBegin };
    Kind kind;
    std::uint64_t key;
    Collider2D* a;
    Collider2D* b;
    Object* bodyObjectA;  ///< a's body's own object, if not a's object
    Object* bodyObjectB;
    Vec2 point, normal, relativeVelocity;
    bool toA = true;  ///< a trigger end goes to the sides that heard its begin
    bool toB = true;
};

class ContactBook : public b2ContactListener {
  public:
    static std::uint64_t key(const Collider2D& x, const Collider2D& y);

    PairState* find(std::uint64_t key);
    /// The pair of two colliders, made if new.
    PairState& pair(Collider2D& x, Collider2D& y);
    void changed(std::uint64_t key, PairState& p);

    /// Box2D's callbacks only count; events are made after the step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// While muted (tearing down), Box2D's callbacks are ignored.
    void mute(bool on) { muted_ = on; }

    /// Events of the pairs that changed since the last call: ends, then begins, each group
    /// in order of pair key (the serials of the two colliders). Pairs that stopped touching
    /// are forgotten.
    void collect(std::vector<ContactEvent>& out);
    /// Ends every pair of `c` now; reported trigger pairs give an end event.
    void endAll(Collider2D& c, std::vector<ContactEvent>& out);
    /// Forgets the pairs of `c` without events.
    void forget(Collider2D& c);
    size_t size() const { return pairs_.size(); }

  private:
    void erase(std::uint64_t key);
    std::unordered_map<std::uint64_t, PairState> pairs_;
    std::vector<std::uint64_t> changed_;
    bool muted_ = false;
};

}  // namespace platform::detail
