#include "app/frame_loop.h"

#include <cstdint>
#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>
#endif

namespace app {

#ifndef __EMSCRIPTEN__

int runFrames(std::function<bool()> step, std::function<int()> finish,
              const std::filesystem::path&) {
    while (step()) {
    }
    return finish();
}

#else

namespace {

struct BrowserLoop {
    std::function<bool()> step;
    std::function<int()> finish;
    std::filesystem::path kept;
    std::uint64_t keptVersion = 0;
    double busyMs = 0;  // engine time of the last frames, for the page's frame-time figure
    int sampled = 0;
};

// Saves replace the file by renaming a new one over it, so each save gives it a new inode
// (times here only count whole seconds).
std::uint64_t fileVersion(const std::filesystem::path& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_ino) ^
           (static_cast<std::uint64_t>(info.st_mtime) << 32);
}

void keepChanges(BrowserLoop& loop) {
    const std::uint64_t version = fileVersion(loop.kept);
    if (version == loop.keptVersion) return;
    loop.keptVersion = version;
    EM_ASM(if (Module.quiverPersist) Module.quiverPersist(););
}

// The page shows the mean engine time per frame over each second of frames.
void publishFrameTime(BrowserLoop& loop, double ms) {
    loop.busyMs += ms;
    if (++loop.sampled < 60) return;
    EM_ASM({ Module.quiverFrameMs = $0; }, loop.busyMs / loop.sampled);
    loop.busyMs = 0;
    loop.sampled = 0;
}

void onAnimationFrame(void* arg) {
    auto& loop = *static_cast<BrowserLoop*>(arg);
    const double start = emscripten_get_now();
    const bool more = loop.step();
    publishFrameTime(loop, emscripten_get_now() - start);
    keepChanges(loop);
    if (more) return;
    emscripten_cancel_main_loop();
    loop.finish();
    keepChanges(loop);
    EM_ASM(if (Module.quiverStopped) Module.quiverStopped(););
}

}  // namespace

int runFrames(std::function<bool()> step, std::function<int()> finish,
              const std::filesystem::path& kept) {
    // Lives as long as the page: the frames run after this returns.
    static std::unique_ptr<BrowserLoop> loop;
    loop = std::make_unique<BrowserLoop>();
    loop->step = std::move(step);
    loop->finish = std::move(finish);
    loop->kept = kept;
    loop->keptVersion = fileVersion(kept);
    emscripten_set_main_loop_arg(onAnimationFrame, loop.get(), 0, 0);
    return 0;
}

#endif

}  // namespace app
