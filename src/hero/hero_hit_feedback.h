#pragma once
// How the hero's hit reads on screen, drawing only: a short red flash over the view and a
// small shake of it on every heart lost, the lost heart rising off the life counter and
// fading, and, while an enemy's touch keeps the hero away, its ghost blinking at the
// respawn point under a 3-2-1 countdown. It watches the hero's hit points and whether the
// hero is in play; it changes neither.
#include "platform/core/behaviour.h"

namespace platform {
class UIImage;
class Label;
class SpriteRenderer;
class RectTransform;
}  // namespace platform

class Unit;

class HeroHitFeedback : public platform::Behaviour<HeroHitFeedback> {
  public:
    static constexpr float kFlashTime = 0.35f;  ///< seconds of the red flash
    static constexpr float kFlashAlpha = 0.45f;
    static constexpr float kShakeTime = 0.3f;   ///< seconds of the shake
    static constexpr float kShakeSize = 0.15f;  ///< world units at its start
    static constexpr float kHeartTime = 0.7f;   ///< seconds the lost heart rises and fades
    static constexpr float kHeartRise = 60;     ///< logical pixels it rises
    static constexpr float kBlinkRate = 6;      ///< ghost blinks a second

    platform::Ref<Unit> hero;
    platform::Ref<platform::UIImage> flash;         ///< full-view red, clear when idle
    platform::Ref<platform::Object> lostHeart;      ///< a heart image over the life counter
    platform::Ref<platform::SpriteRenderer> ghost;  ///< a world sprite for the hero's ghost
    platform::Ref<platform::Label> countdown;       ///< the seconds until the hero is back

    void onFirstFrame() override;
    void onFrame() override;
    void onRemove() override;

    static void declare(platform::Declaration<HeroHitFeedback>& d) {
        d.field("hero", &HeroHitFeedback::hero)
            .field("flash", &HeroHitFeedback::flash)
            .field("lostHeart", &HeroHitFeedback::lostHeart)
            .field("ghost", &HeroHitFeedback::ghost)
            .field("countdown", &HeroHitFeedback::countdown);
    }

  private:
    void hitShown(float dt);
    void heartShown(float dt);
    void ghostShown(float dt);
    void shake(platform::Vec2 offset);

    int lastHp_ = 0;
    float sinceHit_ = 1e9f;
    float away_ = -1;  ///< seconds the hero has been away; negative: in play
    platform::Vec2 heartAt_{};
    platform::Vec2 heartSize_{};
};
