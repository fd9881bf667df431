#pragma once
// Leaving a level for the next scene of the list.
#include "platform/core/behaviour.h"

/// On an object with a trigger: the hero entering it loads the next scene of the list.
class GoNext : public platform::Behaviour<GoNext> {
  public:
    void onTriggerBegin(platform::Collider2D& other) override;
};
