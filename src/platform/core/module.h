#pragma once
// A subsystem of the engine (physics, navigation, drawing...) that the frame loop calls at
// its fixed points. Modules own their library state; components reach them through
// Engine::module<M>().

namespace platform {

class Engine;

class Module {
  public:
    virtual ~Module() = default;
    /// First step of a frame: window events, touches, keys, scripted input.
    virtual void input(Engine&) {}
    /// Called once per owed physics step, after the every-physics-step calls: advance the
    /// simulation and deliver contact events.
    virtual void physicsStep(Engine&, float /*stepSeconds*/) {}
    virtual void navigation(Engine&, float /*deltaSeconds*/) {}
    virtual void animation(Engine&, float /*deltaSeconds*/) {}
    virtual void draw(Engine&) {}
    /// After removals: flush what must be flushed.
    virtual void endOfFrame(Engine&) {}
    /// Before a scene load drops the objects that don't survive it.
    virtual void sceneUnloading(Engine&) {}
};

}  // namespace platform
