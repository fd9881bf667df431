#pragma once
// Meteors: a marker on the ground warns for 2 seconds, then gives way to the falling meteor,
// which hurts only when it lands.
#include "platform/core/behaviour.h"

/// The warning marker. Two seconds after it appears it is replaced by the falling meteor.
class MeteorFall : public platform::Behaviour<MeteorFall> {
  public:
    static constexpr float kWarning = 2;  ///< seconds the marker stands

    platform::TemplateRef meteorPrefab;  ///< the falling meteor (carries MeteorFollowTraget)

    /// Removes the marker and creates the meteor where it stood (a delayed call by name).
    void MeteoritFlying();
    void DestroyMeteor();

    void onFirstFrame() override;
    static void declare(platform::Declaration<MeteorFall>& d);
};

/// The falling meteor: flies in a straight line from where it starts to `pos2`, a fixed
/// share of the way per physics step, and on arrival turns on its circle collider (off on the
/// template) so that it hurts there, for the 0.1 s until it is removed.
///
/// Positions are in the space of the meteor's parent: a meteor that is the top object of its
/// copy flies in world coordinates; one that is a child falls onto a point of its copy (the
/// shipped meteor drops from the sky onto the spot its marker warned of).
class MeteorFollowTraget : public platform::Behaviour<MeteorFollowTraget> {
  public:
    static constexpr float kStep = 0.009f;     ///< flight progress per physics step
    static constexpr float kLingering = 0.1f;  ///< seconds it hurts after landing
    static constexpr int kIgnoredLayerA = 1;   ///< meteors fly over the obstacles:
    static constexpr int kIgnoredLayerB = 8;   ///< these two layers ignore each other

    platform::Vec2 pos1;  ///< where the flight starts, taken before the first frame
    platform::Vec2 pos2;  ///< where it ends, set on the template

    float progress() const { return progress_; }

    /// Removes the meteor's copy (a delayed call by name).
    void DestroyMeteor();

    void onFirstFrame() override;
    void onPhysicsStep() override;
    static void declare(platform::Declaration<MeteorFollowTraget>& d);

  private:
    float progress_ = 0;
};
