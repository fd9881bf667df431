#pragma once
// The wheel's blade: cuts through every enemy it meets, `damage` to each (a kill starts the
// victim's death and drop), and is removed by anything solid or when its life is over.
#include "platform/core/behaviour.h"

class CuttingBlade : public platform::Behaviour<CuttingBlade> {
  public:
    int damage = 1;         ///< hit points taken from each victim [>= 0]
    float lifeTime = 1.2f;  ///< seconds of flight before it vanishes [> 0]

    void onCreate() override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<CuttingBlade>& d);
};
