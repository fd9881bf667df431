#include "level/timer_seconds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/registry.h"

QUIVER_REGISTER_COMPONENT(TimerSeconds)

void TimerSeconds::onFrame() {
    if (!timer || !label) return;
    // Rounded up: "1" until the very last moment, "0" only once the time is over.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, timer->timeLeft)));
    if (seconds == shown_) return;
    shown_ = seconds;
    label->setText(std::to_string(seconds));
}
