#pragma once
// The main menu's Continue button: shown only when a run was left mid-way (progress_keys.h)
// and its level is in the scene list. When it hides, the buttons under it move up into its
// place.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"

class ContinueButton : public platform::Behaviour<ContinueButton> {
  public:
    std::vector<platform::Ref<platform::RectTransform>> below;  ///< moved up when it hides
    float slot = 84;  ///< how far they move, logical pixels

    void onCreate() override;
    static void declare(platform::Declaration<ContinueButton>& d);
};
