/*
 * Stateless helpers for chasing enemies: the caller passes in its own agent, animator and sound
 * source, and keeps its own alive flag.
 */
#include "enemies/enemy_chase.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"

using namespace platform;

namespace enemy_chase {

void flatten(NavMeshAgent* agent) {
    if (!agent) return;
    agent->updateRotation = false;
    agent->updateUpAxis = false;
}

void step(NavMeshAgent* agent, Animator* anim, Vec3 self, Vec3 hero) {
    // Normalizing makes "Horizontal" independent of distance: a hero 3 right and 4 up gives 0.6.
    const Vec3 d = (hero - self).normalized();
    if (anim) anim->SetFloat("Horizontal", d.x);
    if (agent) agent->setDestination(hero);
}

void die(Component& self, NavMeshAgent* agent, Animator* anim, const Asset<AudioClip>& clipDead,
         AudioSource* sound) {
    Object& body = self.object();
    body.setTag("Dead");
    if (sound && clipDead) sound->PlayOneShot(*clipDead.get());
    if (anim) anim->SetBool("Dead", true);
    if (auto* box = body.getComponent<BoxCollider2D>()) box->setEnabled(false);
    if (agent) agent->setEnabled(false);
    // The body outlives the call by kDeathRemoveDelay, which is why its tag, collider and agent
    // are changed above without waiting for the removal.
    self.engine().remove(body, kDeathRemoveDelay);
}

void dropCopy(Engine& engine, const Object* item, Vec2 at) {
    if (item) engine.instantiate(*item, Vec3{at.x, at.y, 0}, Quat{});
}

}  // namespace enemy_chase
