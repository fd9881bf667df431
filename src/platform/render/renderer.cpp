/*
 * Ties a renderer to the engine's RenderModule for its lifetime and looks up sorting layers by
 * name.
 */
#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/render/render_module.h"

namespace platform {

int sortingLayerIndex(std::string_view name) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

Renderer::~Renderer() {
    // detach clears module_, so a renderer already taken off by onRemove skips this.
    if (module_) module_->detach(*this);
}

void Renderer::onCreate() {
    if (auto* m = engine().module<RenderModule>(); m && !module_) m->attach(*this);
}

void Renderer::onRemove() {
    if (module_) module_->detach(*this);
}

}  // namespace platform
