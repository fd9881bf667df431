#pragma once
// A component: a piece of behaviour or data attached to an object.
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class Object;
class Transform;
class Engine;
struct ClassInfo;
class Collider2D;
struct Collision2D;

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override = default;

    Object& object() { return *object_; }
    const Object& object() const { return *object_; }
    Transform& transform();
    const Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Enabling calls onEnable (and onCreate first, if the object is active and it never ran);
    /// disabling calls onDisable. Routines keep running either way.
    void setEnabled(bool on);
    /// Enabled, and its object active in the hierarchy, and not yet removed.
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }
    bool removed() const { return removed_; }

    template <class T>
    T* getComponent() const;

    // ---- Timed sequences ---------------------------------------------------------------
    /// Runs `routine` now up to its first wait. Refused (warning, returns 0) while the object
    /// is inactive in the hierarchy.
    RoutineId startRoutine(Routine routine);
    /// Stops one routine of this component; a routine may stop itself.
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // ---- Delayed and repeating calls by method name ------------------------------------
    // Names are looked up in the class's declaration; an unknown name is a logged error.
    // Calls run in the frame's routine step, on game time, until cancelled or removed.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    virtual const ClassInfo& classInfo() const = 0;

    // ---- Engine events, in the order of a component's life -----------------------------
    /// Once, when the object is first active in the hierarchy (after the whole scene or copy
    /// exists, so references are set).
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first frame step in which the component is enabled.
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onAfterFrame() {}
    /// Contact events, delivered after the physics step to every component of both objects.
    virtual void onTriggerBegin(Collider2D& /*other*/) {}
    virtual void onTriggerEnd(Collider2D& /*other*/) {}
    virtual void onCollisionBegin(const Collision2D& /*collision*/) {}
    /// After a scene load has created the new scene's objects.
    virtual void onSceneLoaded(int /*sceneIndex*/) {}
    /// When the removal takes effect, at the end of the frame.
    virtual void onRemove() {}
    /// The game's window lost (false) or got back (true) the focus, or the app went to the
    /// background and came back. Told to created, enabled components of active objects.
    virtual void onApplicationFocus(bool /*focused*/) {}

  private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool removalRequested_ = false;
    unsigned hooks_ = 0;
};

}  // namespace platform
