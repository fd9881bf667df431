#pragma once
// The hook of the Minotaur's animation states. The states play their frames from the
// controller's parameters (see assets/animations/minotaur.json) and need nothing of their
// own, so this class adds no behaviour; it marks the object whose animator the states run on.
#include "platform/core/behaviour.h"

class MinotaurAnimations : public platform::Behaviour<MinotaurAnimations> {};
