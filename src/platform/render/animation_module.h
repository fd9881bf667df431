#pragma once
// Runs every Animator once per frame at the frame loop's animation step, on game time (a
// time scale of 0 freezes them). Needs no window, so headless game tests can install it.
#include <vector>

#include "platform/core/module.h"

namespace platform {

class Animator;

class AnimationModule : public Module {
  public:
    ~AnimationModule() override;
    void animation(Engine& engine, float deltaSeconds) override;

  private:
    friend class Animator;  // attaches and detaches itself
    void attach(Animator& a);
    void detach(Animator& a);

    void attachExisting(Engine& engine);
    std::vector<Animator*> animators_;
    bool attachedExisting_ = false;
};

}  // namespace platform
