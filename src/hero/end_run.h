#pragma once
// Ending a run. A run is what the hero carries from level to level: the hero, its fire
// elemental allies and the interface root tagged "HUD" with the pause handler and the menu
// actions. Every way out of a run goes through EndTheRun: the Menu buttons of the pause and
// game-over panels, the game-over panel's Restart, and entering the main menu (scene 0) or
// the credits (scene 17). So the next run never meets a second interface or a stale hero.
namespace platform {
class Engine;
}

namespace end_run {

/// Removes every part of the carried run at the end of this frame (the usual removal: the
/// rest of the caller's frame still sees them). The hero may already be gone (its fatal hit)
/// or away (waiting to respawn); what is left still goes. Without a run it does nothing.
/// Parts that belong to the current scene rather than to the carried run are left alone.
void EndTheRun(platform::Engine& engine);

}  // namespace end_run
