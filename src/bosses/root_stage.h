#pragma once
// Names the hit points of one of the plant boss's roots; it has no behaviour.
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "platform/core/behaviour.h"

class RootStage : public platform::Behaviour<RootStage> {
  public:
    platform::Ref<UnitBoss> unitBoss;
    static void declare(platform::Declaration<RootStage>& d);
};
