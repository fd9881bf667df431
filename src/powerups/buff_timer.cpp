/*
 * Counts a buff's seconds down frame by frame and removes its object on the first frame that finds
 * none left.
 */
#include "powerups/buff_timer.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void BuffTimer::declare(Declaration<BuffTimer>& d) {
    d.field("startingTime", &BuffTimer::startingTime, "seconds")
        .unit("s")
        .atLeast(0)
        .field("timeBar", &BuffTimer::timeBar);
}

void BuffTimer::onFirstFrame() {
    timeLeft = startingTime;
}

void BuffTimer::onFrame() {
    if (timeLeft > 0) {
        timeLeft -= engine().time().deltaTime;
        // With 2 of 5 seconds left the bar is filled to 0.4.
        if (timeBar && startingTime != 0) timeBar->setFillAmount(timeLeft / startingTime);
    } else {
        engine().remove(object());
    }
}

QUIVER_REGISTER_COMPONENT(BuffTimer)
