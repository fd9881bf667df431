#pragma once
// The warning mark of an erupting root: 1 s after it appears the root breaks out where it
// lies and the mark goes.
#include "platform/core/behaviour.h"

class RootSpawn : public platform::Behaviour<RootSpawn> {
  public:
    static constexpr float kDelay = 1;  ///< seconds from the mark to the root

    platform::TemplateRef RootPrefab;  ///< the erupting root

    /// Creates the root at the mark (the delayed call "SpawnRoot").
    void SpawnRoot();

    void onFirstFrame() override;
    static void declare(platform::Declaration<RootSpawn>& d);
};
