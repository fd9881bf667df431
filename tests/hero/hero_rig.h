/*
 * Builds the hero and everything it refers to, for fixtures that derive from HeroRig. A test first
 * stores its preferences and sets `ally`, then calls makeHero, which creates the interface and the
 * arrow template, adds the hero's components and links them. From then on it steps `t` and acts
 * through the plain pointers kept here. The engine owns what they point to, so a test in which the
 * hero may be removed holds a Ref instead.
 */
#pragma once
// A hero as a level holds it (every component of the hero's own Parts, the interface pieces
// its fields point to, an arrow template) in a headless engine whose every frame is one
// physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hero/battle_hud.h"
#include "hero/bullet_shot.h"
#include "hero/die_and_respawn.h"
#include "hero/load_scene.h"
#include "hero/player_attack.h"
#include "hero/player_bonus.h"
#include "hero/player_movement.h"
#include "hero/ui_button_info.h"
#include "hero/unit.h"
#include "hero/unit_boss.h"
#include "hero/unit_enemy.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "testkit/test_engine.h"

namespace hero_test {

using namespace platform;

// The constructor makes these two layers ignore each other, and arrows ignore other arrows, so a
// shot can start inside the hero and a spread does not collide with itself.
inline constexpr int kHeroLayer = 8;
inline constexpr int kArrowLayer = 9;

struct HeroRig {
    // A frame lasts 0.02 seconds, so t.step(50) is one second of play.
    HeroRig() : t(0.02f) {
        world = &t->addModule(std::make_unique<PhysicsWorld>());
        world->ignoreLayerCollision(kHeroLayer, kArrowLayer);
        world->ignoreLayerCollision(kArrowLayer, kArrowLayer);
        // Stored before there is a hero because Unit takes its hit points from this key when it is
        // created; without it the hero would start at 0.
        t->prefs().setInt("PlayerLife", 3);
    }

    /// The whole hero at `at`, created at once (as a scene or a copy creates it).
    Object& makeHero(Vec3 at = {}) {
        // The batch lasts until the function returns, so the fields assigned below are filled in
        // before the new components wake.
        Engine::ActivationBatch batch(t.engine());
        // The interface and the arrow come first: the lines below dereference the sticks, the
        // button and the HUD, and makeAttack needs the arrow template.
        makeInterface();
        makeArrow();
        hero = &t->createObject("Hero");
        hero->setTag("Player");
        hero->setLayer(kHeroLayer);
        hero->transform().setPosition(at);
        rb = &hero->addComponent<Rigidbody2D>();
        hero->addComponent<CircleCollider2D>().radius = 0.25f;
        unit = &hero->addComponent<Unit>();
        unit->damage = 2;
        anim = &hero->addComponent<Animator>();
        sound = &hero->addComponent<AudioSource>();
        bonus = &hero->addComponent<PlayerBonus>();
        movement = &hero->addComponent<PlayerMovement>();
        movement->joystickMove = moveStick;
        movement->rb = rb;
        movement->animator = anim;
        // Called at this point because it needs the hero, unit, animator and sound set above, and
        // because LoadScene below needs the PlayerAttack it creates.
        makeAttack();
        die = &hero->addComponent<DieAndRespawn>();
        die->PanelOver = panel;
        die->JoystickMove = &moveStick->object();
        die->JoystickAttack = &aimStick->object();
        die->ButtonkAttack = &button->object();
        die->playerHUD = hud;
        // An empty `ally` is passed on as it is, for tests that need no ally.
        die->FireElem = ally;
        load = &hero->addComponent<LoadScene>();
        load->playerAttack = attack;
        load->playerMovement = movement;
        load->playerDamage = unit;
        return *hero;
    }

    /// An object tagged "Enemy" at `at` (no body unless asked).
    Object& makeEnemy(Vec3 at, const std::string& name = "Enemy") {
        Object& e = t->createObject(name);
        e.setTag("Enemy");
        e.transform().setPosition(at);
        return e;
    }

    /// Arrows in play that have not been removed.
    std::vector<Object*> liveArrows() {
        // Arrows are recognised by the name their template gives them. Those already marked for
        // removal stay listed until the frame ends, so they are skipped.
        std::vector<Object*> out;
        for (const auto& o : t->objects())
            if (o->name() == "Arrow" && !o->removalRequested()) out.push_back(o.get());
        return out;
    }
    int arrows() { return static_cast<int>(liveArrows().size()); }
    int sounds() const { return sound->oneShotsPlaying(); }
    // Call it before makeHero, so that components which read the mode as they start see it. Only
    // the exact string "true" selects joystick mode.
    void joystickMode() { t->prefs().setString("Control", "true"); }

    // Declared first and therefore destroyed last: the template reference below goes before the
    // engine it refers into.
    testkit::TestEngine t;
    PhysicsWorld* world = nullptr;
    // This and the pointers below are null until makeHero runs, and a second call redirects them
    // to the newer hero.
    Object* hero = nullptr;
    Object* arrowTemplate = nullptr;
    TemplateRef ally;  ///< set before makeHero to give the hero an ally template
    Rigidbody2D* rb = nullptr;
    Unit* unit = nullptr;
    Animator* anim = nullptr;
    AudioSource* sound = nullptr;
    PlayerBonus* bonus = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerAttack* attack = nullptr;
    DieAndRespawn* die = nullptr;
    LoadScene* load = nullptr;
    BattleHUD* hud = nullptr;
    Joystick* moveStick = nullptr;
    Joystick* aimStick = nullptr;
    UIButtonInfo* button = nullptr;
    Object* panel = nullptr;

    void makeInterface() {
        Object& root = t->createObject("HUD");
        root.setTag("HUD");
        hud = &root.addComponent<BattleHUD>();
        hud->hpText = t->createObject("hp", &root).addComponent<Label>();
        hud->coinText = t->createObject("coin", &root).addComponent<Label>();
        moveStick = &t->createObject("JoystickMove", &root).addComponent<Joystick>();
        Object& aim = t->createObject("JoystickAttack", &root);
        aimStick = &aim.addComponent<Joystick>();
        aimStick->role = JoystickRole::Aim;
        // The aim stick, the attack button and the game-over panel all start inactive, and nothing
        // in the rig switches them on.
        aim.setActive(false);
        Object& press = t->createObject("ButtonAttack", &root);
        button = &press.addComponent<UIButtonInfo>();
        press.setActive(false);
        panel = &t->createObject("PanelOver", &root);
        panel->setActive(false);
    }

    void makeArrow() {
        // Templates are not among the engine's objects in play, so sharing the name "Arrow" does
        // not disturb liveArrows().
        arrowTemplate = &t->createTemplate("Arrow");
        arrowTemplate->setLayer(kArrowLayer);
        arrowTemplate->addComponent<Rigidbody2D>().mass = 2;
        auto& c = arrowTemplate->addComponent<CircleCollider2D>();
        c.radius = 0.05f;
        // A trigger reports the overlap without pushing what it meets.
        c.isTrigger = true;
        arrowTemplate->addComponent<BulletShot>()._damage = 7;
    }

    void makeAttack() {
        Object& cross = t->createObject("CrossHair", hero);
        // Arrows leave from here, half a unit to the right of the hero: for a hero at (0.5, 0)
        // that is (1, 0).
        cross.transform().setLocalPosition({0.5f, 0, 0});
        Object& centre = t->createObject("FirePoint", hero);
        // Left and Right are children of the centre, so turning FirePoint turns the whole spread:
        // with the centre at 90 degrees they face 110 and 70.
        Object& left = t->createObject("Left", &centre);
        left.transform().setLocalPosition({0, 0.3f, 0});
        left.transform().setLocalRotationZ(20);
        Object& right = t->createObject("Right", &centre);
        right.transform().setLocalPosition({0, -0.3f, 0});
        right.transform().setLocalRotationZ(-20);
        attack = &hero->addComponent<PlayerAttack>();
        attack->crossHair = cross;
        attack->bulletPrefab.root = arrowTemplate;
        attack->joystick = aimStick;
        attack->JoystickAttack = &aimStick->object();
        attack->ButtonkAttack = &button->object();
        attack->buttonAttack = button;
        attack->playerUnit = unit;
        attack->animator = anim;
        // The clip is silent but not empty, so a shot's sound has a length and sounds() can count
        // it while it plays.
        attack->audioShoot = {"shot", std::make_shared<const AudioClip>(
                                          "shot", std::vector<float>(AudioClip::kSampleRate, 0.f))};
        attack->ShootSound = sound;
        attack->FirePoint = centre;
        attack->FirePoints = {Ref<Object>(left), Ref<Object>(right)};
    }
};

// GoogleTest builds a new fixture for each test, so no hero, arrow or stored preference carries
// over to the next.
class HeroTest : public ::testing::Test, public HeroRig {};

}  // namespace hero_test
