#pragma once
// Harm from boss pieces by name, on the hero: a body contact with an object named like one of
// the boss pieces, or a trigger contact with a meteor, costs one hit point; the last hit point
// ends the run in the arena (game-over panel, both joysticks hidden, progress reset). Any
// body contact refreshes the life text with the hit points it found.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

class Unit;
class BattleHUD;

class BossDamage : public platform::Behaviour<BossDamage> {
  public:
    /// The names whose body contact hurts, whole and case-sensitive. Fixed.
    static const std::vector<std::string>& items();
    static constexpr const char* kMeteorName = "Meteor";

    platform::Ref<platform::Label> txtLife;
    platform::Ref<BattleHUD> playerHUD;
    platform::Ref<platform::Object> PanelOver;  ///< shown at the defeat
    platform::Ref<platform::Object> JoystickMove;
    platform::Ref<platform::Object> JoystickAttack;

    /// The defeat in a boss arena: the panel, the joysticks hidden, the progress reset.
    void SetPrefs();

    void onCreate() override;
    void onFirstFrame() override;
    void onCollisionBegin(const platform::Collision2D& collision) override;
    void onTriggerBegin(platform::Collider2D& other) override;
    static void declare(platform::Declaration<BossDamage>& d);

  private:
    bool inPlay() const;
    /// Refreshes the life text, and hurts when `hurts`.
    void contact(bool hurts);

    platform::Ref<Unit> playerUnit;
};
