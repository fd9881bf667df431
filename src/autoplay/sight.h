#pragma once
// What the bot sees of the game, as a player sees the screen: where the hero, the enemies, the
// hazards, the pickups, the exit and the merchant stand, which buttons show, and what the
// on-screen controls offer. Objects are told apart by their tag and by the kind of thing they
// look like (a pickup, an exit...), never by reading their inner state.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform

namespace autoplay {

struct Sight {
    int scene = -1;
    std::optional<platform::Vec2> hero;
    std::vector<platform::Vec2> enemies;  ///< tagged "Enemy"
    std::vector<platform::Vec2> bosses;   ///< boss bodies and parts
    std::vector<platform::Vec2> hazards;  ///< traps, bolts, meteors, slowing ground
    std::vector<platform::Vec2> pickups;  ///< coins and power-ups lying about
    std::vector<platform::Vec2> hearts;   ///< healing lying about
    std::vector<platform::Vec2> spawns;   ///< where enemies have appeared in this scene
    std::optional<platform::Vec2> exit;   ///< shown once it is open
    std::optional<platform::Vec2> merchant;
    std::vector<std::string> buttons;  ///< names of the buttons that can be pressed now
    bool aimStick = false;             ///< an aim stick is on screen (joystick mode)
    bool attackButton = false;         ///< an attack button is on screen (button mode)

    bool button(const std::string& name) const;
};

/// Looks at the engine's objects once per frame. Remembers what kind each object is, so a
/// frame costs a pass over the objects and no more.
class Eyes {
  public:
    void look(const platform::Engine& engine, Sight& out);

  private:
    enum class Kind : std::uint8_t {
        Nothing,
        Enemy,
        Boss,
        Hazard,
        Pickup,
        Heart,
        Exit,
        Merchant,
        Button,
        AimStick,
        AttackButton
    };
    static Kind kindOf(const platform::Object& o);

    void noteSpawn(platform::Vec2 at);

    std::unordered_map<std::uint64_t, Kind> kinds_;  ///< by object serial
    // Where enemies were first seen, as a player learns where they come in; per scene.
    std::vector<platform::Vec2> spawns_;
    int spawnScene_ = -1;
};

}  // namespace autoplay
