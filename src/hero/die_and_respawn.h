#pragma once
// Harm from contact on the hero. An ordinary enemy's touch costs one hit point and takes the
// hero out of play for 3 seconds, after which it comes back at the origin; a boss body's
// touch costs one hit point on the spot; the last hit point ends the run (game-over panel,
// controls hidden, progress reset). In joystick mode it also brings the fire elemental
// allies: one when the hero is created, one more on entering scene 7 and scene 12.
#include <array>

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

class Unit;
class BattleHUD;
class Ally;

class DieAndRespawn : public platform::Behaviour<DieAndRespawn> {
  public:
    static constexpr float kRespawnDelay = 3;   ///< seconds away after an enemy's touch
    static constexpr float kHitEffectLife = 2;  ///< seconds a hit effect copy lives
    static constexpr platform::Vec3 kRespawnPoint{0, 0, 0};  ///< where the hero comes back

    platform::Ref<platform::Label> txtLife;  ///< written by the traps, not here
    platform::Ref<platform::Label> txtCoin;
    platform::Ref<platform::Object> PanelOver;  ///< shown at the game over
    platform::Ref<platform::Object> JoystickMove;
    platform::Ref<platform::Object> JoystickAttack;
    platform::Ref<platform::Object> ButtonkAttack;
    platform::Ref<BattleHUD> playerHUD;
    platform::TemplateRef hitSound;  ///< copied at the hero on every hit
    platform::TemplateRef FireElem;  ///< the ally

    /// The game over: removes the allies, shows the panel, hides the controls and resets the
    /// stored progress. Called here and by the traps when their hit killed the hero.
    void SetPrefs();
    /// Brings the hero back at the origin and wakes the allies (a delayed call by name).
    void RespawnHero();
    /// Joystick mode exactly when the stored "Control" is "true".
    bool isControl() const;

    /// The allies made so far, slots 0-2 (empty where none was made).
    const std::array<platform::Ref<platform::Object>, 3>& allies() const {
        return friendlyFireElement;
    }

    void onCreate() override;
    void onFirstFrame() override;
    void onSceneLoaded(int sceneIndex) override;
    void onCollisionBegin(const platform::Collision2D& collision) override;
    void onTriggerBegin(platform::Collider2D& other) override;

    static void declare(platform::Declaration<DieAndRespawn>& d);

  private:
    bool inPlay() const;
    /// The hit effect, one hit point off, the display; true when the hero died.
    bool hit();
    void spawnAlly(size_t slot);
    void sleepAllies(bool asleep);

    platform::Ref<Unit> playerUnit;
    std::array<platform::Ref<platform::Object>, 3> friendlyFireElement;
    /// The allies' behaviour components (the fire elemental's FireElemMove), same slots.
    std::array<platform::Ref<platform::Component>, 3> elem;
};
