// Scene loads and removals: the two places where objects leave play.
#include <algorithm>

#include "platform/core/engine_internal.h"
#include "platform/core/log.h"

namespace platform {

void Engine::loadScene(int index) {
    if (!scenes_.has(index)) {
        std::string name = scenes_.nameOf(index);
        log::error("scene " + std::to_string(index) + (name.empty() ? "" : " (" + name + ")") +
                   " does not exist; staying in the current scene");
        return;
    }
    requestedScene_ = index;
}

void Engine::performRequestedLoad() {
    if (requestedScene_ < 0) return;
    const int index = requestedScene_;
    requestedScene_ = -1;
    SceneSource* scene = scenes_.get(index);
    if (!scene || !scene->prepare(*this)) {
        log::error("scene " + std::to_string(index) +
                   " could not be loaded; staying in the current scene");
        return;
    }
    for (auto& [t, m] : modules_) m->sceneUnloading(*this);
    for (auto& o : objects_)
        if (!o->root()->keptAcrossLoads_) o->removalRequested_ = true;
    removalsPending_ = true;
    performRemovals();
    {
        ActivationBatch batch(*this);
        scene->build(*this);
    }
    activeScene_ = index;
    log::info("scene " + std::to_string(index) + " \"" + scene->name() + "\" loaded");
    const size_t n = sceneLoadedList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = sceneLoadedList_[i];
        if (c->created_ && !c->removed_ && c->isActiveAndEnabled()) c->onSceneLoaded(index);
    }
}

void Engine::performRemovals() {
    for (auto& d : delayedRemovals_) {
        if (Object* o = d.object.get(); o && time_.time >= d.due) {
            o->removalRequested_ = true;
            removalsPending_ = true;
            d.object.reset();
        }
    }
    std::erase_if(delayedRemovals_, [](const DelayedRemoval& d) { return !d.object; });
    // A removal's own onRemove may ask for more; bounded so a cycle can't hang the frame.
    for (int round = 0; removalsPending_ && round < 16; ++round) {
        removalsPending_ = false;
        std::vector<Object*> doomed;
        for (auto& o : objects_) {
            if (o->removalRequested_ && (!o->parent_ || !o->parent_->removalRequested_))
                doomed.push_back(o.get());
        }
        for (Object* o : doomed) destroyObject(*o);
        for (auto& o : objects_) {
            for (auto& c : o->components_) {
                if (!c->removalRequested_ || c->removed_) continue;
                if (c->created_ && c->enabled_ && o->activeInHierarchy_) c->onDisable();
                if (c->created_) c->onRemove();
                c->removed_ = true;
                stopRoutines(*c);
                cancelInvoke(*c, {}, true);
                listsDirty_ = true;
            }
        }
        compactLists();
    }
}

void Engine::destroyObject(Object& root) {
    // Children go with their parent; everyone hears onDisable, then onRemove.
    std::vector<Object*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Object* child : tree[i]->children_) tree.push_back(child);
    for (Object* o : tree) {
        o->removalRequested_ = true;
        for (auto& c : o->components_)
            if (c->created_ && c->enabled_ && o->activeInHierarchy_ && !c->removed_) c->onDisable();
    }
    for (Object* o : tree) {
        for (auto& c : o->components_) {
            if (c->created_ && !c->removed_) c->onRemove();
            c->removed_ = true;
            stopRoutines(*c);
            cancelInvoke(*c, {}, true);
        }
        o->activeInHierarchy_ = false;
        o->inPlay_ = false;
        indexRemove(byTag_, o->tag_, *o);
        indexRemove(byName_, o->name_, *o);
    }
    if (root.parent_) {
        auto& siblings = root.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root), siblings.end());
        root.parent_ = nullptr;
    }
    listsDirty_ = true;
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto gone = [](Component* c) { return c->removed_; };
    for (auto* list :
         {&frameList_, &physicsList_, &afterFrameList_, &sceneLoadedList_, &pendingStart_})
        std::erase_if(*list, gone);
    pruneRoutines();
    // Components removed one by one are deleted from their objects; removed objects go whole.
    for (auto& o : objects_)
        std::erase_if(o->components_, [](const auto& c) { return c->removed_; });
    std::erase_if(objects_, [](const auto& o) { return !o->inPlay_; });
}

}  // namespace platform
