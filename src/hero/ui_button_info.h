#pragma once
// Tells whether the attack button is held. Bind the button's onPress to "OnPointerDown" and
// its onRelease to "OnPointerUp" in the scene (a hidden button releases, so it reads false).
#include "platform/core/behaviour.h"

class UIButtonInfo : public platform::Behaviour<UIButtonInfo> {
  public:
    /// True between a press and the next release.
    bool isUse() const { return isUse_; }

    void OnPointerDown() { isUse_ = true; }
    void OnPointerUp() { isUse_ = false; }

    static void declare(platform::Declaration<UIButtonInfo>& d) {
        d.method("OnPointerDown", &UIButtonInfo::OnPointerDown)
            .method("OnPointerUp", &UIButtonInfo::OnPointerUp);
    }

  private:
    bool isUse_ = false;
};
