#pragma once
// The game as the program runs it, headless: every module, the shipped scene list, scenes
// and templates. Tests of this folder play the shipped data, not fixtures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/modules.h"
#include "app/scenes.h"
#include "platform/core/engine.h"
#include "testkit/test_engine.h"

namespace shipped {

class Game {
  public:
    /// Starts at `scene` and runs its first frame. The preference file lives in a fresh
    /// temporary folder; `setUp` may fill it before the scene starts.
    explicit Game(int scene, const std::function<void(platform::PreferenceStore&)>& setUp = {}) {
        dir_ = std::filesystem::temp_directory_path() /
               ("quiver_shipped_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        std::filesystem::create_directories(dir_);
        t_->assets().setRoot(QUIVER_ASSETS);
        t_->prefs().open(dir_ / "prefs.txt");
        if (setUp) setUp(t_->prefs());
        app::Options options;
        options.headless = true;
        std::string error;
        EXPECT_TRUE(app::installModules(t_.engine(), options, error)) << error;
        EXPECT_TRUE(app::installScenes(t_.engine(), error)) << error;
        t_->loadScene(scene);
        t_.step();
        EXPECT_EQ(t_->activeSceneIndex(), scene);
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Engine* operator->() { return &t_.engine(); }
    testkit::TestEngine& t() { return t_; }
    void step(int frames = 1) { t_.step(frames); }
    /// The object in play at this path from a top object ("Run/HUD/Life"), active or not.
    platform::Object* at(std::string_view path) {
        const auto slash = path.find('/');
        const std::string_view top = path.substr(0, slash);
        for (const auto& o : t_->objects()) {
            if (o->parent() || o->name() != top || o->removalRequested()) continue;
            if (slash == std::string_view::npos) return o.get();
            if (platform::Object* found = o->find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    /// How many objects in play carry a component of type T.
    template <class T>
    int countWith() {
        int n = 0;
        for (const auto& o : t_->objects())
            if (o->getComponent<T>()) ++n;
        return n;
    }

  private:
    static inline int count_ = 0;
    std::filesystem::path dir_;
    testkit::TestEngine t_;
};

}  // namespace shipped
