#include "platform/render/animation_module.h"

#include "platform/core/engine.h"
#include "platform/render/animator.h"

namespace platform {

void AnimationModule::attach(Animator& a) {
    if (a.module_) return;
    a.module_ = this;
    animators_.push_back(&a);
}

void AnimationModule::detach(Animator& a) {
    if (a.module_ != this) return;
    std::erase(animators_, &a);
    a.module_ = nullptr;
}

void AnimationModule::attachExisting(Engine& engine) {
    // Animators created before the module was added never found it.
    attachedExisting_ = true;
    for (const auto& o : engine.objects())
        for (const auto& c : o->components())
            if (auto* a = dynamic_cast<Animator*>(c.get()); a && a->created() && !a->removed())
                attach(*a);
}

void AnimationModule::animation(Engine& engine, float deltaSeconds) {
    if (!attachedExisting_) attachExisting(engine);
    // By index: an animation event may create or remove animators.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a->isActiveAndEnabled()) a->advance(deltaSeconds);
    }
}

AnimationModule::~AnimationModule() {
    for (Animator* a : animators_) a->module_ = nullptr;
}

}  // namespace platform
