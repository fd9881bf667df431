#pragma once
// Marks a harmful boss body or boss piece: each contact with the hero costs one hit point.
// Which objects carry it is scene data; it has no fields and no behaviour of its own.
#include "platform/core/behaviour.h"

class BossStage : public platform::Behaviour<BossStage> {};
