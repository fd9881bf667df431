#pragma once
// The frame-rate target, and a clean field while the hero is away.
#include <vector>

#include "platform/core/behaviour.h"

/// Asks for 60 frames per second, and removes every enemy while no hero is in play.
class FPSManager : public platform::Behaviour<FPSManager> {
  public:
    void onFirstFrame() override;
    void onFrame() override;

  private:
    std::vector<platform::Ref<platform::Object>> removed;  ///< the enemies it last removed
};
