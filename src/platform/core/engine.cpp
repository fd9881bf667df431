#include "platform/core/engine.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/engine_internal.h"
#include "platform/core/log.h"

namespace platform {

Engine::Engine() = default;

Engine::~Engine() {
    // Routines first: their frames may hold references into components.
    routines_.clear();
    invocations_.clear();
    for (auto& o : objects_) o->components_.clear();
    objects_.clear();
    templates_.clear();
    // Modules go in the reverse order they came: a module may rely on those added before it.
    while (!modules_.empty()) modules_.pop_back();
}

// ---- The frame ---------------------------------------------------------------------------
//
// The order of one frame. Components and modules rely on it; tests record it.
//   1. input events (modules)
//   2. a requested scene load: drop non-surviving objects, create the new scene's objects,
//      announce the load to subscribers
//   3. before-first-frame calls of the components waiting for them (a freshly loaded
//      scene, copies made last frame), so that they take part in this frame's physics
//   4. the physics steps owed by the accumulated game time, each: every-physics-step calls,
//      the physics module's step with its contact and trigger events, routines waiting
//      for a physics step
//   5. before-first-frame calls of components made during the physics steps
//   6. every-frame calls
//   7. due routines and delayed calls
//   8. navigation agents
//   9. after-all-updates calls
//  10. animation
//  11. drawing
//  12. removals
//  13. end of frame (modules; the preference store is written if it changed)
void Engine::frame(float unscaledSeconds) {
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    time_.deltaTime = std::min(unscaledSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    for (auto& [t, m] : modules_) m->input(*this);
    performRequestedLoad();
    startPending();
    runPhysicsSteps();
    startPending();
    dispatch(frameList_, &Component::onFrame);
    runRoutines(WaitKind::Frame);
    runInvocations();
    for (auto& [t, m] : modules_) m->navigation(*this, time_.deltaTime);
    dispatch(afterFrameList_, &Component::onAfterFrame);
    for (auto& [t, m] : modules_) m->animation(*this, time_.deltaTime);
    for (auto& [t, m] : modules_) m->draw(*this);
    performRemovals();
    for (auto& [t, m] : modules_) m->endOfFrame(*this);
    // Only a store that was opened on a file writes (tests often run without one).
    if (prefs_.dirty() && !prefs_.path().empty()) prefs_.save();
}

void Engine::runPhysicsSteps() {
    const float step = time_.fixedDeltaTime;
    physicsAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    time_.inPhysicsStep = true;
    time_.deltaTime = step;
    // A small tolerance so that 0.04 s of float frames owes exactly two steps.
    while (physicsAccumulator_ >= step - 1e-6) {
        physicsAccumulator_ -= step;
        ++time_.physicsStepCount;
        dispatch(physicsList_, &Component::onPhysicsStep);
        for (auto& [t, m] : modules_) m->physicsStep(*this, step);
        runRoutines(WaitKind::PhysicsStep);
    }
    time_.inPhysicsStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::startPending() {
    const size_t n = pendingStart_.size();
    std::vector<Component*> keep;
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (c->removed_) continue;
        if (!c->created_ || !c->isActiveAndEnabled()) {
            keep.push_back(c);
            continue;
        }
        c->started_ = true;
        c->onFirstFrame();
    }
    // Components added while starting wait for the next frame's start step.
    keep.insert(keep.end(), pendingStart_.begin() + static_cast<long>(n), pendingStart_.end());
    pendingStart_ = std::move(keep);
}

void Engine::dispatch(std::vector<Component*>& list, void (Component::*call)()) {
    const size_t n = list.size();  // components added meanwhile start next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->started_ && !c->removed_ && c->enabled_ && c->object_->activeInHierarchy_)
            (c->*call)();
    }
}

// ---- Objects -----------------------------------------------------------------------------

Object& Engine::makeObject(std::string name, Object* parent, bool isTemplate) {
    auto obj = std::make_unique<Object>(*this, std::move(name), isTemplate);
    Object& ref = *obj;
    ref.serial_ = nextSerial_++;
    if (isTemplate) {
        templates_.push_back(std::move(obj));
    } else {
        ref.inPlay_ = true;
        objects_.push_back(std::move(obj));
        indexAdd(byTag_, ref.tag_, ref);
        indexAdd(byName_, ref.name_, ref);
    }
    if (parent) ref.setParent(parent, false);
    return ref;
}

Object& Engine::createObject(std::string name, Object* parent) {
    Object& o = makeObject(std::move(name), parent, parent && parent->isTemplate());
    if (!o.isTemplate_) activateOrDefer(o);
    return o;
}

Object& Engine::createTemplate(std::string name) {
    return makeObject(std::move(name), nullptr, true);
}

Engine::ActivationBatch::ActivationBatch(Engine& e) : engine_(e) {
    ++engine_.batchDepth_;
}

Engine::ActivationBatch::~ActivationBatch() {
    if (--engine_.batchDepth_ > 0) return;
    auto pending = std::move(engine_.deferredActivation_);
    engine_.deferredActivation_.clear();
    for (Object* o : pending) engine_.activate(*o);
}

void Engine::activateOrDefer(Object& root) {
    if (batchDepth_ > 0) {
        deferredActivation_.push_back(&root);
        return;
    }
    activate(root);
}

void Engine::activate(Object& root) {
    std::vector<Object*> on, off;
    root.updateActiveInHierarchy(on, off);
    const bool alreadyActive = on.empty() && root.activeInHierarchy_;
    if (alreadyActive) on.push_back(&root);  // components added meanwhile still need creating
    for (Object* o : on) {
        for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (c.removed_) continue;
            if (!c.created_) {
                c.created_ = true;
                c.onCreate();
                if (c.enabled_ && o->activeInHierarchy_ && !c.removed_) c.onEnable();
            } else if (!alreadyActive && c.enabled_) {
                c.onEnable();
            }
        }
    }
    // Handlers may add components to the object they run on: walk by index.
    for (Object* o : off) {
        for (size_t i = 0; i < o->components_.size() && !o->activeInHierarchy_; ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && c.enabled_ && !c.removed_) c.onDisable();
        }
        if (o->activeInHierarchy_) continue;  // switched back on by a handler
        for (size_t i = 0; i < o->components_.size(); ++i) stopRoutines(*o->components_[i]);
    }
}

void Engine::objectActivationChanged(Object& root) {
    if (!root.inPlay_) return;
    activateOrDefer(root);
}

void Engine::componentAdded(Component& c) {
    c.hooks_ = c.classInfo().hooks;
    Object& o = *c.object_;
    if (!o.inPlay_) return;
    if (c.hooks_ & kHookFrame) frameList_.push_back(&c);
    if (c.hooks_ & kHookPhysicsStep) physicsList_.push_back(&c);
    if (c.hooks_ & kHookAfterFrame) afterFrameList_.push_back(&c);
    if (c.hooks_ & kHookSceneLoaded) sceneLoadedList_.push_back(&c);
    pendingStart_.push_back(&c);
    if (batchDepth_ > 0) {
        if (std::find(deferredActivation_.begin(), deferredActivation_.end(), &o) ==
            deferredActivation_.end())
            deferredActivation_.push_back(&o);
        return;
    }
    if (o.activeInHierarchy_) {
        c.created_ = true;
        c.onCreate();
        if (c.enabled_ && o.activeInHierarchy_ && !c.removed_) c.onEnable();
    }
}

void Engine::remove(Object& object, float delaySeconds) {
    if (!object.inPlay_) {
        log::warning("remove: \"" + object.name() + "\" is a template and stays");
        return;
    }
    if (delaySeconds > 0) {
        delayedRemovals_.push_back({Ref<Object>(object), time_.time + delaySeconds});
        return;
    }
    object.removalRequested_ = true;
    removalsPending_ = true;
}

void Engine::remove(Component& component) {
    component.removalRequested_ = true;
    removalsPending_ = true;
}

void Engine::announceFocus(bool focused) {
    std::vector<Ref<Component>> told;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_)
            for (const auto& c : o->components_)
                if (c->created_ && !c->removed_) told.emplace_back(c.get());
    for (const Ref<Component>& ref : told)
        if (Component* c = ref.get(); c && !c->removed_ && c->isActiveAndEnabled())
            c->onApplicationFocus(focused);
}

void Engine::keepAcrossLoads(Object& object) {
    object.root()->keptAcrossLoads_ = true;
}

// ---- Look-ups ----------------------------------------------------------------------------

void Engine::indexAdd(Index& index, const std::string& key, Object& o) {
    auto& list = index[key];
    auto at = std::upper_bound(list.begin(), list.end(), &o,
                               [](Object* a, Object* b) { return a->serial_ < b->serial_; });
    list.insert(at, &o);
}

void Engine::indexRemove(Index& index, const std::string& key, Object& o) {
    auto it = index.find(key);
    if (it == index.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    if (list.empty()) index.erase(it);
}

void Engine::tagChanged(Object& o, const std::string& oldTag) {
    if (!o.inPlay_) return;
    indexRemove(byTag_, oldTag, o);
    indexAdd(byTag_, o.tag_, o);
}

void Engine::nameChanged(Object& o, const std::string& oldName) {
    if (!o.inPlay_) return;
    indexRemove(byName_, oldName, o);
    indexAdd(byName_, o.name_, o);
}

Object* Engine::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    if (auto it = byTag_.find(std::string(tag)); it != byTag_.end())
        for (Object* o : it->second)
            if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

Object* Engine::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

bool Engine::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("could not open \"" + url + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
