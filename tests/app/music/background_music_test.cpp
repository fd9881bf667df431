// The run's background music on the shipped scenes: one object for the whole run that
// follows the scenes' ambiences, and the music volume stored under "Settings".
#include <gtest/gtest.h>

#include "audio/background_music.h"
#include "audio/music_control.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "testkit/shipped_level.h"

namespace {

using namespace platform;

std::string playing(testkit::ShippedLevel&) {
    BackgroundMusic* music = BackgroundMusic::instance.get();
    if (!music || !music->ambientSource || !music->ambientSource->isPlaying()) return "";
    return music->ambientSource->clip ? music->ambientSource->clip.get()->name() : "";
}

int musicObjects(testkit::ShippedLevel& l) {
    int n = 0;
    for (const auto& o : l.t->objects())
        if (!o->removalRequested() && o->getComponent<BackgroundMusic>()) ++n;
    return n;
}

void enter(testkit::ShippedLevel& l, int scene) {
    l.t->loadScene(scene);
    l.t.step(2);
}

}  // namespace

// 0 -> 2 -> 3 -> 7 -> 12 -> 0: the ambience changes only where the scene asks, a second
// music object removes itself, and the menu starts its track over.
TEST(BackgroundMusic, FollowsTheShippedScenesWithOneObjectForTheRun) {
    testkit::ShippedLevel l(0);
    l.t.step();
    EXPECT_EQ(playing(l), "ambience_menu");
    BackgroundMusic* first = BackgroundMusic::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->ambientVolume, 1.0f) << "first launch: full volume";
    EXPECT_FLOAT_EQ(first->ambientSource->volume, 1.0f);

    enter(l, 2);
    EXPECT_EQ(playing(l), "ambience_sand");
    EXPECT_EQ(musicObjects(l), 1);
    EXPECT_EQ(BackgroundMusic::instance.get(), first);
    l.t.stepSeconds(1);
    const float into = first->ambientSource->time();

    enter(l, 3);
    EXPECT_EQ(playing(l), "ambience_sand");
    EXPECT_GT(first->ambientSource->time(), into) << "Sand 2 keeps the sand track going";

    enter(l, 7);
    EXPECT_EQ(playing(l), "ambience_dungeon");
    enter(l, 12);
    EXPECT_EQ(playing(l), "ambience_forest");

    enter(l, 0);
    EXPECT_EQ(playing(l), "ambience_menu");
    EXPECT_LT(first->ambientSource->time(), 0.1f);
    EXPECT_EQ(musicObjects(l), 1);
}

// The slider opens at the stored volume, moves the music at once and stores the value; the
// next launch starts at it.
TEST(BackgroundMusic, TheSliderSetsStoresAndRestoresTheVolume) {
    float stored = 0;
    {
        testkit::ShippedLevel l(0);
        l.t.step();
        // Under a hidden panel: its fields are set before it is created, as a scene's are.
        Object& settings = l.t->createObject("SettingsPanel");
        settings.setActive(false);
        Object& panel = l.t->createObject("MusicSlider", &settings);
        auto& slider = panel.addComponent<Slider>();
        slider.value = 0.5f;
        auto& control = panel.addComponent<MusicControl>();
        control._slider = Ref<Slider>(&slider);
        slider.onValueChanged.push_back(
            {Ref<Object>(&panel), "MusicControl", "change_music_value"});
        settings.setActive(true);
        l.t.step();
        EXPECT_FLOAT_EQ(slider.value, 1.0f) << "opens at the music's volume";
        slider.setValue(0.3f);
        BackgroundMusic* music = BackgroundMusic::instance.get();
        ASSERT_NE(music, nullptr);
        EXPECT_FLOAT_EQ(music->ambientSource->volume, 0.3f);
        stored = l.t->prefs().getFloat("Settings", -1);
        EXPECT_FLOAT_EQ(stored, 0.3f);
    }
    // The next launch: the same store, read once when the music object takes over.
    testkit::TestEngine next{0.02f};
    next->assets().setRoot(QUIVER_ASSETS);
    app::addAssetLoaders(next->assets());
    next->prefs().setFloat("Settings", stored);
    std::string error;
    ASSERT_TRUE(app::installScenes(next.engine(), error)) << error;
    next->loadScene(0);
    next.step(2);
    ASSERT_NE(BackgroundMusic::instance.get(), nullptr);
    EXPECT_FLOAT_EQ(BackgroundMusic::instance->ambientVolume, 0.3f);
    EXPECT_FLOAT_EQ(BackgroundMusic::instance->ambientSource->volume, 0.3f);
}

// The sound panel of the menu and of the pause panel: the effects slider moves every effect
// and its own stored key, never the music; the music slider never the effects.
TEST(BackgroundMusic, TheSoundPanelsKeepMusicAndEffectsApart) {
    float effects = 0;
    {
        testkit::ShippedLevel l(0);
        l.t.step();
        auto* audio = l.t->module<AudioModule>();
        l.t.click("Sound");
        l.t.step();
        l.t.slider("Effects", 0.3f);
        l.t.step();
        BackgroundMusic* music = BackgroundMusic::instance.get();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->ambientSource->bus, AudioBus::Music);
        EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Effects), 0.3f);
        EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Music), 1.0f);
        EXPECT_FLOAT_EQ(music->ambientSource->volume, 1.0f);
        EXPECT_FLOAT_EQ(l.t->prefs().getFloat("EffectsVolume", -1), 0.3f);
        EXPECT_FALSE(l.t->prefs().hasKey("Settings"));

        l.t.slider("Music", 0.6f);
        l.t.step();
        EXPECT_FLOAT_EQ(music->ambientSource->volume, 0.6f);
        EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Effects), 0.3f);
        l.t.click("Back");
        l.t.step();
        EXPECT_EQ(l.t->find("Effects"), nullptr) << "the panel closed";

        // In play, through the pause panel: both sliders open at the settings.
        l.t->loadScene(2);
        l.t.step(2);
        l.t.click("PauseButton");
        l.t.step();
        l.t.click("PauseSound");
        l.t.step();
        const Object* slider = l.t->find("Effects");
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->getComponent<Slider>()->value, 0.3f);
        EXPECT_FLOAT_EQ(l.t->find("Music")->getComponent<Slider>()->value, 0.6f);
        effects = l.t->prefs().getFloat("EffectsVolume", -1);
    }
    // The next launch gives the effects their stored volume before anything sounds.
    testkit::TestEngine next{0.02f};
    next->assets().setRoot(QUIVER_ASSETS);
    app::addAssetLoaders(next->assets());
    next->addModule(std::make_unique<AudioModule>(AudioOptions{.enabled = false}));
    next->prefs().setFloat("EffectsVolume", effects);
    std::string error;
    ASSERT_TRUE(app::installScenes(next.engine(), error)) << error;
    next->loadScene(0);
    next.step(2);
    EXPECT_FLOAT_EQ(next->module<AudioModule>()->busVolume(AudioBus::Effects), 0.3f);
}
