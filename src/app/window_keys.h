#pragma once
// Desktop window keys: F11 or Alt+Enter switches full screen, and the choice is kept for the
// next start.
#include "platform/core/engine.h"

namespace app {

/// Listens while alive (make one for windowed runs only).
class WindowKeys {
  public:
    explicit WindowKeys(platform::Engine& engine);
    ~WindowKeys();
    WindowKeys(const WindowKeys&) = delete;
    WindowKeys& operator=(const WindowKeys&) = delete;

  private:
    platform::Engine& engine_;
};

}  // namespace app
