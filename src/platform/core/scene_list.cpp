/*
 * Stores scenes by index in a vector that grows when an index past its end is set; lookups outside
 * it give null or an empty name.
 */
#include "platform/core/scene_list.h"

namespace platform {

void SceneList::set(int index, std::unique_ptr<SceneSource> scene) {
    if (index < 0) return;
    // Setting index 4 in an empty list makes five entries, the first four without name or scene.
    if (index >= size()) scenes_.resize(index + 1);
    // The name must be read before the move below empties the pointer.
    scenes_[index].name = scene ? scene->name() : std::string();
    scenes_[index].scene = std::move(scene);
}

void SceneList::set(int index, std::string name, std::function<void(Engine&)> build) {
    set(index, std::make_unique<CodeScene>(std::move(name), std::move(build)));
}

void SceneList::setMissing(int index, std::string name) {
    if (index < 0) return;
    if (index >= size()) scenes_.resize(index + 1);
    // Destroys any scene held here; has() then gives false while nameOf() still answers.
    scenes_[index] = {std::move(name), nullptr};
}

bool SceneList::has(int index) const {
    return get(index) != nullptr;
}

SceneSource* SceneList::get(int index) const {
    return index >= 0 && index < size() ? scenes_[index].scene.get() : nullptr;
}

std::string SceneList::nameOf(int index) const {
    return index >= 0 && index < size() ? scenes_[index].name : std::string();
}

}  // namespace platform
