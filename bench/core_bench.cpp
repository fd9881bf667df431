// Costs of the engine core: frame dispatch, template copies, tag look-ups, an empty frame.
#include <benchmark/benchmark.h>

#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Each benchmark builds its own test engine and populates it before the loop, so setup stays out
// of the figures. Ticker supplies a minimal every-frame call whose cost is mostly the dispatch
// around it. Holder has no frame call and instead gives template copies a reference, a number and
// a string to carry over.
class Ticker : public Behaviour<Ticker> {
  public:
    float value = 0;
    void onFrame() override { value += engine().time().deltaTime; }
    static void declare(Declaration<Ticker>& d) { d.field("value", &Ticker::value); }
};

class Holder : public Behaviour<Holder> {
  public:
    Ref<Object> target;
    float weight = 1;
    std::string label = "holder";
    static void declare(Declaration<Holder>& d) {
        d.field("target", &Holder::target)
            .field("weight", &Holder::weight)
            .field("label", &Holder::label);
    }
};

void FrameDispatch(benchmark::State& state) {
    testkit::TestEngine t;
    for (int i = 0; i < state.range(0); ++i) t->createObject("o").addComponent<Ticker>();
    // One untimed step first, so work done only on the new objects' first frame isn't measured.
    t.step();
    for (auto _ : state) t.step();
    state.SetLabel("behaviours with an every-frame call");
}
BENCHMARK(FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void TemplateCopy(benchmark::State& state) {
    testkit::TestEngine t;
    Object& root = t->createTemplate("Enemy");
    Object* parent = &root;
    // Builds three chains of three under the root: parts 0, 3 and 6 hang from the root, and each
    // other part from the one before it.
    for (int i = 0; i < 9; ++i) parent = &t->createObject("part", i % 3 == 0 ? &root : parent);
    std::vector<Object*> all{&root};
    // Indexed because the vector grows while it is walked; iterators would be invalidated by
    // push_back.
    for (size_t i = 0; i < all.size(); ++i)
        for (Object* c : all[i]->children()) all.push_back(c);
    for (Object* o : all) {
        o->addComponent<Holder>().target = root;
        // Both references point inside the tree being copied, one at its root and one at its last
        // part.
        o->addComponent<Holder>().target = *all.back();
        o->addComponent<Ticker>();
    }
    std::vector<Object*> copies;
    for (auto _ : state) {
        copies.push_back(&t->instantiate(root, {1, 2, 0}, Quat{}));
        // Copies are cleared in untimed batches, so the field never holds more than 256 of them,
        // or 2560 objects.
        if (copies.size() == 256) {
            state.PauseTiming();
            for (Object* c : copies) t->remove(*c);
            copies.clear();
            t.step();
            state.ResumeTiming();
        }
    }
    state.SetLabel("10 objects, 3 components each");
}
BENCHMARK(TemplateCopy)->Unit(benchmark::kMicrosecond);

void TagLookup(benchmark::State& state) {
    testkit::TestEngine t;
    const int total = static_cast<int>(state.range(0));
    const int tagged = static_cast<int>(state.range(1));
    int left = tagged;
    for (int i = 0; i < total; ++i) {
        Object& o = t->createObject("o");
        // Spreads the matches evenly: 10000 and 100 tag every hundredth object. The countdown caps
        // the matches when the division leaves a remainder. The tagged count must be between 1 and
        // the total, or the stride becomes zero or undefined.
        if (i % (total / tagged) == 0 && left-- > 0) o.setTag("Enemy");
    }
    size_t found = 0;
    for (auto _ : state) {
        t->forEachWithTag("Enemy", [&found](Object&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel("total, matches");
}
BENCHMARK(TagLookup)
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->Args({10000, 100})
    ->Args({10000, 1000})
    ->Unit(benchmark::kNanosecond);

// The engine's own frame with no module at all (no input, physics, drawing): the floor under
// every other figure. The program's real frame is bench_arena's ProgramFrame.
void EngineFrameWithoutModules(benchmark::State& state) {
    log::setQuietBelow(LogLevel::Warning);
    testkit::TestEngine t;
    t->scenes().set(0, "empty", [](Engine&) {});
    t->loadScene(0);
    // The first frame after loadScene does the loading, so it runs before timing starts.
    t.step();
    for (auto _ : state) t.step();
}
BENCHMARK(EngineFrameWithoutModules)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
