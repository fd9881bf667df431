#include "app/scenes.h"

namespace app {

bool installScenes(platform::Engine& engine, std::string& /*error*/) {
    for (int i = 0; i < 18; ++i) engine.scenes().setMissing(i, "scene " + std::to_string(i));
    engine.scenes().set(0, "title", [](platform::Engine& e) { e.createObject("Title"); });
    return true;
}

}  // namespace app
