#pragma once
// The steps that ordinary enemies and mummies share: the chase of the hero over the
// navigation mesh, the short death, and the copy of a dropped item.
#include "platform/core/behaviour.h"
#include "platform/core/field_traits.h"
#include "platform/navmesh/nav_mesh_agent.h"
#include "platform/render/animator.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace enemy_chase {

/// Seconds a killed enemy stays visible before its object is removed.
inline constexpr float kDeathRemoveDelay = 0.55f;

/// Keeps the agent from turning or tilting the sprite (2D level plane).
void flatten(platform::NavMeshAgent* agent);

/// One physics step of the chase: "Horizontal" = x of the unit vector towards `hero`, and
/// the agent heads for the hero. Either part may be missing.
void step(platform::NavMeshAgent* agent, platform::Animator* anim, platform::Vec3 self,
          platform::Vec3 hero);

/// The death: tag "Dead", the death sound once, "Dead" = true, box collider and agent off,
/// the object removed 0.55 s later. Missing parts are skipped.
void die(platform::Component& self, platform::NavMeshAgent* agent, platform::Animator* anim,
         const platform::Asset<platform::AudioClip>& clipDead, platform::AudioSource* sound);

/// A copy of `item` (a template or a scene object) at (at.x, at.y, 0), unrotated; nothing
/// for none.
void dropCopy(platform::Engine& engine, const platform::Object* item, platform::Vec2 at);

}  // namespace enemy_chase
