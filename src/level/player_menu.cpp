/*
 * Turns menu button presses into scene loads, a quit or an opened web page. The buttons reach the
 * methods through the names bound in declare, so a renamed binding must be renamed in the scenes
 * as well. Scenes are given as plain scene list indexes, so reordering that list means changing
 * the numbers here.
 */
#include "level/player_menu.h"

#include "hero/end_run.h"
#include "hero/progress_keys.h"
#include "level/links.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

void PlayerMenu::declare(Declaration<PlayerMenu>& d) {
    d.method("StartGame", &PlayerMenu::StartGame)
        .method("ContinueGame", &PlayerMenu::ContinueGame)
        .method("HowToPlay", &PlayerMenu::HowToPlay)
        .method("GameMenu", &PlayerMenu::GameMenu)
        .method("RestartGame", &PlayerMenu::RestartGame)
        .method("ExitGame", &PlayerMenu::ExitGame)
        .method("YouTube", &PlayerMenu::YouTube)
        .method("VK", &PlayerMenu::VK)
        .method("Twitter", &PlayerMenu::Twitter)
        .method("Test1", &PlayerMenu::Test1)
        .method("Test2", &PlayerMenu::Test2);
}

// Scene 2 is the first level, the same index as RunRecord::kFirstLevel.
void PlayerMenu::StartGame() {
    engine().loadScene(2);
}
void PlayerMenu::ContinueGame() {
    const int scene = progress_keys::LeftRunScene(engine().prefs());
    // 0 can stand for "no run" because it is the main menu's index; RunBookmark stores it on the
    // end scene.
    if (scene == 0) {
        log::warning("Continue: no run was left mid-way");
        return;
    }
    engine().loadScene(scene);
}
void PlayerMenu::HowToPlay() {
    engine().loadScene(1);
}
void PlayerMenu::GameMenu() {
    // The main menu is never part of a run: leaving for it ends the one in play.
    end_run::EndTheRun(engine());
    engine().loadScene(0);
}
void PlayerMenu::RestartGame() {
    engine().loadScene(2);
    end_run::EndTheRun(engine());
    engine().remove(object());
}
void PlayerMenu::ExitGame() {
    engine().quit();
}
void PlayerMenu::Test1() {
    engine().loadScene(9);
}
void PlayerMenu::Test2() {
    engine().loadScene(13);
}
void PlayerMenu::YouTube() {
    OpenLink("YouTube");
}
void PlayerMenu::VK() {
    OpenLink("VK");
}
void PlayerMenu::Twitter() {
    OpenLink("Twitter");
}

void PlayerMenu::OpenLink(const char* name) {
    std::string error;
    // LinkAddress gives either an address or a reason in error; without an address nothing opens
    // and the reason is logged.
    if (auto url = LinkAddress(engine().assets().root(), name, error))
        engine().openUrl(*url);
    else
        log::error(error);
}

QUIVER_REGISTER_COMPONENT(PlayerMenu)
