#pragma once
// The progress-reset component: the scene that carries it starts every run from the start
// values, so a fresh install has them before its first hero.
#include "platform/core/behaviour.h"

class FuckingTrash : public platform::Behaviour<FuckingTrash> {
  public:
    void onCreate() override;
};
