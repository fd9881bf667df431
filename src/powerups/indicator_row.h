#pragma once
// Lays the active children of its object (the buff indicators) out in a row, left to right
// in the order they came, so that buffs running together show side by side.
#include "platform/core/behaviour.h"

class IndicatorRow : public platform::Behaviour<IndicatorRow> {
  public:
    float spacing = 52;  ///< logical pixels from one indicator's left edge to the next [>= 0]

    void onAfterFrame() override;
    static void declare(platform::Declaration<IndicatorRow>& d);
};
