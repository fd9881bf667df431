/*
 * Copies the height of a carried object onto the credits panel each frame, then counts the time
 * since that object came to rest and loads the menu. MoveCredits moves the object in physics
 * steps; this code only reads its position and target.
 */
#include "level/credits_roll.h"

#include <string>

#include "level/move_credits.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void CreditsRoll::declare(Declaration<CreditsRoll>& d) {
    d.field("scroll", &CreditsRoll::scroll, "carried by MoveCredits")
        .field("roll", &CreditsRoll::roll, "the panel that scrolls")
        .field("pixelsPerUnit", &CreditsRoll::pixelsPerUnit, "screen pixels per world unit")
        .field("levelsLabel", &CreditsRoll::levelsLabel)
        .field("coinsLabel", &CreditsRoll::coinsLabel)
        .field("menuDelay", &CreditsRoll::menuDelay, "seconds");
}

void CreditsRoll::onCreate() {
    if (roll) startY = roll->anchoredPosition.y;
    // Without a run (the scene started on its own) the result is nothing; a run that ends
    // here gives its own when the load is announced.
    ShowResult(0, 0);
}

void CreditsRoll::ShowResult(int levelsCleared, int coinsEarned) {
    if (levelsLabel) levelsLabel->setText(std::to_string(levelsCleared));
    if (coinsLabel) coinsLabel->setText(std::to_string(coinsEarned));
}

void CreditsRoll::onFrame() {
    if (!scroll) return;
    // With startY 100 and 60 pixels per unit, a scroll at height 2 puts the panel at -20.
    if (roll) roll->anchoredPosition.y = startY - scroll->transform().position().y * pixelsPerUnit;
    if (leaving || !scrollStopped()) return;
    stoppedFor += engine().time().deltaTime;
    if (stoppedFor < menuDelay) return;
    // Set along with the load, so later frames don't ask for it again.
    leaving = true;
    engine().loadScene(kMainMenu);
}

bool CreditsRoll::scrollStopped() const {
    const auto* mover = scroll->getComponent<MoveCredits>();
    // A scroll without a mover counts as stopped; the small tolerance absorbs rounding.
    return !mover || (mover->_targetPoint - scroll->transform().position()).length() < 1e-4f;
}

QUIVER_REGISTER_COMPONENT(CreditsRoll)
