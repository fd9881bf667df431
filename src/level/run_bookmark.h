#pragma once
// Keeps the level the run is in, so that a run the phone closed in the background can be
// continued from the main menu: entering a level of the run stores its index under
// "RunScene"; entering the end scene stores 0, as the run is over. It sits on the carried root
// of the run. The store is written at the end of the frame that entered the level.
#include "platform/core/behaviour.h"

class RunBookmark : public platform::Behaviour<RunBookmark> {
  public:
    static constexpr int kEndScene = 17;

    void onSceneLoaded(int sceneIndex) override;
};
