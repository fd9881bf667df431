#pragma once
// The menu actions, each bound to a button in the scenes.
#include "platform/core/behaviour.h"

class PlayerMenu : public platform::Behaviour<PlayerMenu> {
  public:
    void StartGame();
    /// Loads the level of the run left mid-way (progress_keys.h); without one it stays.
    void ContinueGame();
    void HowToPlay();
    /// Ends the run in play, if any (end_run.h), and loads the main menu.
    void GameMenu();
    /// Loads scene 2, ends the run in play and removes the object that carries this component.
    void RestartGame();
    void ExitGame();
    void YouTube();
    void VK();
    void Twitter();
    void Test1();
    void Test2();

    static void declare(platform::Declaration<PlayerMenu>& d);

  private:
    void OpenLink(const char* name);
};
