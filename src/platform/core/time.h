#pragma once
// Game time as the frame loop keeps it.
#include <cstdint>

namespace platform {

struct Time {
    double time = 0;               ///< game seconds since start (scaled); stands still at scale 0
    double unscaledTime = 0;       ///< real seconds since start, for menus
    float deltaTime = 0;           ///< this frame's game seconds (the physics step inside it)
    float unscaledDeltaTime = 0;   ///< this frame's real seconds
    float fixedDeltaTime = 0.02f;  ///< physics step, seconds
    float timeScale = 1;           ///< 0 pauses game time, physics, routines and delayed calls
    float maximumDeltaTime = 1.0f / 3;  ///< a longer frame counts as this much game time
    int targetFrameRate = 60;           ///< frames per second the window aims for
    std::uint64_t frameCount = 0;
    std::uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace platform
