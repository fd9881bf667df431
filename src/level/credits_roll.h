#pragma once
// The end of the run on screen: the credits panel follows an object that MoveCredits carries
// up the world, shows the run's result, and brings the player back to the main menu a little
// after the scroll has stopped (the Menu button does the same at any time).
#include "platform/core/behaviour.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

class CreditsRoll : public platform::Behaviour<CreditsRoll> {
  public:
    static constexpr int kMainMenu = 0;

    platform::Ref<platform::Object> scroll;       ///< carried by MoveCredits
    platform::Ref<platform::RectTransform> roll;  ///< the panel that scrolls
    float pixelsPerUnit = 60;  ///< screen pixels per world unit of the scroll [> 0]
    platform::Ref<platform::Label> levelsLabel;  ///< shows the levels cleared
    platform::Ref<platform::Label> coinsLabel;   ///< shows the coins earned
    float menuDelay = 2;  ///< seconds after the scroll stops before the menu loads [>= 0]

    /// Shows a run's result.
    void ShowResult(int levelsCleared, int coinsEarned);

    void onCreate() override;
    void onFrame() override;
    static void declare(platform::Declaration<CreditsRoll>& d);

  private:
    bool scrollStopped() const;

    float startY = 0;
    float stoppedFor = 0;
    bool leaving = false;
};
