/*
 * Decides before each frame whether a bot exists, and lets it act if so. With autoplay the
 * constructor makes the bot and it stays; otherwise watchForDemo makes one after idle time in
 * scene 0 and drops it at the next press. During a demo the engine's preference store points at a
 * copy, so stop must follow the last frame to put the real file back.
 */
#include "app/bot_driver.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/input/input_module.h"

namespace app {
namespace {

constexpr double kDemoIdleSeconds = 30;

std::uint64_t pressesOf(const platform::Engine& engine) {
    const auto* input = engine.module<platform::InputModule>();
    // Without an input module the count stays 0, which reads as no press at all.
    return input ? input->presses() : 0;
}

}  // namespace

// Autoplay rules the demo out, so the two never compete for bot_.
BotDriver::BotDriver(const Options& options, std::uint64_t seed)
    : autoplay_(options.autoplay),
      untilFirstRunEnds_(options.autoplay && !options.frames && !options.seconds),
      demoAllowed_(!options.autoplay && !options.headless && options.input.empty()),
      seed_(seed) {
    if (autoplay_) bot_.emplace(seed_);
}

void BotDriver::beforeFrame(platform::Engine& engine) {
    if (demoAllowed_) watchForDemo(engine);
    if (bot_) bot_->frame(engine);
}

// A demo never ends the program; an autoplay bot that is stuck does, or the run might never stop.
bool BotDriver::finished() const {
    return untilFirstRunEnds_ && bot_ && (bot_->runsEnded() > 0 || bot_->stuck());
}

void BotDriver::stop(platform::Engine& engine) {
    if (demo_) endDemo(engine);
    if (autoplay_ && bot_) platform::log::info(bot_->summary(engine));
}

void BotDriver::watchForDemo(platform::Engine& engine) {
    const double now = engine.time().unscaledTime;
    const std::uint64_t presses = pressesOf(engine);
    // Comparing counts catches a press that began and ended between two frames.
    const bool pressed = presses != presses_;
    presses_ = presses;
    if (demo_) {
        if (pressed) endDemo(engine);
        return;
    }
    // scene_ starts at -1, so the first call starts the clock too. Entering the menu at 12 seconds
    // lets the demo begin at 42.
    if (pressed || engine.activeSceneIndex() != scene_) idleSince_ = now;
    scene_ = engine.activeSceneIndex();
    if (scene_ == 0 && now - idleSince_ >= kDemoIdleSeconds) startDemo(engine);
}

// The demo plays on a copy of the preference file, so nothing the player saved changes.
void BotDriver::startDemo(platform::Engine& engine) {
    platform::PreferenceStore& prefs = engine.prefs();
    // Unsaved values must be on disk first, both for the copy to have them and for the player to
    // keep them.
    if (prefs.dirty()) prefs.save();
    realPrefs_ = prefs.path();
    demoPrefs_ = realPrefs_;
    demoPrefs_ += ".demo";
    std::error_code ec;
    if (std::filesystem::exists(realPrefs_, ec))
        std::filesystem::copy_file(realPrefs_, demoPrefs_,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    else
        std::filesystem::remove(demoPrefs_, ec);
    // One failure turns the demo off for the rest of the run; otherwise it would be tried again
    // every frame. The store goes back to the real file in case the open got part of the way.
    if (ec || !prefs.open(demoPrefs_)) {
        platform::log::warning("demo: cannot copy the preference file; no demo");
        demoAllowed_ = false;
        prefs.open(realPrefs_);
        return;
    }
    demo_ = true;
    bot_.emplace(seed_);
    platform::log::info("demo: the game plays itself until a key or a touch");
}

void BotDriver::endDemo(platform::Engine& engine) {
    // The bot goes before its input is released, so it cannot press again. The real preferences
    // are reopened before the copy is deleted and the menu loaded, so the menu sees the player's
    // own values.
    demo_ = false;
    bot_.reset();
    autoplay::Autoplay::release(engine);
    engine.prefs().open(realPrefs_);
    std::error_code ec;
    std::filesystem::remove(demoPrefs_, ec);
    engine.loadScene(0);
    idleSince_ = engine.time().unscaledTime;
    platform::log::info("demo: back to the menu");
}

}  // namespace app
