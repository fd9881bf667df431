// Frame cost of the offscreen renderer: a crowded level (2,000 sprites, still frames from the
// game's sheets) under 50 interface labels, in the default window and in a phone's 19.5:9
// one; and the cost of getting to the first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/asset_store.h"
#include "platform/core/engine.h"
#include "platform/render/animation_module.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

const char* const kFigures[] = {"hero/walk",
                                "enemies_sand/scorpion_walk",
                                "enemies_sand/snake_walk",
                                "mummy/mummy_walk",
                                "pickups/coin1",
                                "pickups/heart",
                                "enemies_dungeon/bat_walk",
                                "sand/rock"};

struct Level {
    Engine engine;
    RenderModule* render = nullptr;

    explicit Level(int sprites, int labels, int windowWidth = 1280, int windowHeight = 720) {
        engine.assets().setRoot(QUIVER_ASSETS);
        addRenderLoaders(engine.assets());
        std::string error;
        render = &engine.addModule(RenderModule::create(
            {.headless = true, .windowWidth = windowWidth, .windowHeight = windowHeight}, error));
        engine.addModule(std::make_unique<AnimationModule>());
        engine.createObject("Camera").addComponent<Camera>();
        for (int i = 0; i < sprites; ++i) {
            Object& o = engine.createObject("Figure");
            // Spread over the 21 x 12 unit view, overlapping as a crowd does.
            o.transform().setPosition(
                {-10.5f + (i * 37 % 210) / 10.0f, -6 + (i * 53 % 120) / 10.0f, 0});
            auto& r = o.addComponent<SpriteRenderer>();
            r.sortingOrder = i % 97;
            r.flipX = i % 3 == 0;
            r.sprite.ptr = engine.assets().get<Sprite>(kFigures[i % std::size(kFigures)]);
        }
        render->addScreenLayer(0, [labels](Canvas& c) {
            for (int i = 0; i < labels; ++i)
                c.drawText("Label " + std::to_string(i % 10) + " Привет",
                           {20.0f + (i % 5) * 250, 20.0f + (i / 5) * 60}, 24, {1, 1, 1, 1});
        });
    }
};

void BM_DrawCrowdedFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    level.engine.frame(1.0f / 60);  // textures and text made once, as in play
    for (auto _ : state) level.engine.frame(1.0f / 60);
    state.counters["sprites"] = static_cast<double>(level.render->lastDrawnCount());
}
BENCHMARK(BM_DrawCrowdedFrame)
    ->Args({2000, 50})
    ->Args({500, 50})
    ->Args({0, 50})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// The same crowd on a phone's 2340 x 1080 screen: a 1560 x 720 view, 26 units across.
void BM_DrawCrowdedFramePhone(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2340, 1080);
    if (level.render->viewSize().x != 1560 || level.render->viewSize().y != 720)
        return state.SkipWithError("the view is not a 19.5:9 phone's");
    level.engine.frame(1.0f / 60);
    for (auto _ : state) level.engine.frame(1.0f / 60);
    state.counters["sprites"] = static_cast<double>(level.render->lastDrawnCount());
    state.counters["view_width"] = level.render->viewSize().x;
}
BENCHMARK(BM_DrawCrowdedFramePhone)->Args({2000, 50})->Args({0, 0})->Unit(benchmark::kMillisecond);

// Start-up: module, loaders, a level's objects and sheets, up to the first drawn frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Level level(200, 20);
        level.engine.frame(1.0f / 60);
        benchmark::DoNotOptimize(level.render->lastDrawnCount());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every sheet and controller the game ships, parsed from scratch (the worst case of a
// start-up that touched all the art at once; levels load only their own).
void BM_LoadAllArt(benchmark::State& state) {
    const std::filesystem::path root(QUIVER_ASSETS);
    for (auto _ : state) {
        AssetStore store;
        store.setRoot(root);
        addRenderLoaders(store);
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(root / "animations"))
            if (e.path().extension() == ".json")
                n += store.get<AnimatorController>(e.path().stem().string()) != nullptr;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LoadAllArt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
