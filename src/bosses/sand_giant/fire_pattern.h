#pragma once
// A rotating bullet emitter: from 1 second after its first frame it fires one bullet every
// 0.3 seconds, each turned 15 degrees from the one before, a full turn every 24 shots.
#include "platform/core/behaviour.h"

class FirePattern : public platform::Behaviour<FirePattern> {
  public:
    static constexpr float kFirstShot = 1;    ///< seconds after the first frame
    static constexpr float kInterval = 0.3f;  ///< seconds between shots
    static constexpr float kTurn = 15;        ///< degrees between shots
    static constexpr float kImpulse = 5;      ///< impulse given to each bullet

    platform::TemplateRef bulletPrefab;  ///< its body takes the impulse
    bool isDir = false;                  ///< true turns by +15 degrees a shot, false by -15

    /// Degrees; 0 aims along +y, growing angles turn towards +x.
    float angle() const { return angle_; }

    /// One shot (a repeating call by name).
    void Fire();

    void onFirstFrame() override;
    static void declare(platform::Declaration<FirePattern>& d);

  private:
    float angle_ = 0;
};
