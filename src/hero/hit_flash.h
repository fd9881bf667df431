#pragma once
// An enemy's answer to every hit it takes: its sprite flashes white for a moment and a short
// tick sounds from its own source. It only watches the hit points of the enemy (or boss
// piece) on its object; the hit itself is the arrow's business.
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

namespace platform {
class SpriteRenderer;
class AudioSource;
}  // namespace platform

class HitFlash : public platform::Behaviour<HitFlash> {
  public:
    static constexpr float kFlashTime = 0.12f;  ///< seconds from full white to none

    platform::Asset<platform::AudioClip> clipHit;  ///< the tick; none: silent
    float hitVolume = 1;                           ///< scale of the tick [0, 1]

    /// Seconds of flash left (0: none).
    float flashLeft() const { return left_; }

    void onCreate() override;
    void onFrame() override;

    static void declare(platform::Declaration<HitFlash>& d) {
        d.field("clipHit", &HitFlash::clipHit).field("hitVolume", &HitFlash::hitVolume, "0-1");
    }

  private:
    int hitPoints() const;

    platform::Ref<platform::SpriteRenderer> sprite_;
    platform::Ref<platform::AudioSource> source_;
    int last_ = 0;
    float left_ = 0;
};
