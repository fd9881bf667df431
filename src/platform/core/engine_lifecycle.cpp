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
    buildingScene_ = index;
    {
        ActivationBatch batch(*this);
        scene->build(*this);
    }
    buildingScene_ = -1;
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
        // Components removed on their own. Their handlers may create objects or add
        // components (a trigger's end spawning an effect), so the list is taken first.
        std::vector<Component*> alone;
        for (auto& o : objects_)
            for (auto& c : o->components_)
                if (c->removalRequested_ && !c->removed_) alone.push_back(c.get());
        for (Component* c : alone) {
            if (c->removed_) continue;
            if (c->created_ && c->enabled_ && c->object_->activeInHierarchy_) c->onDisable();
            if (c->created_ && !c->removed_) c->onRemove();
            c->removed_ = true;
            stopRoutines(*c);
            cancelInvoke(*c, {}, true);
            listsDirty_ = true;
        }
        compactLists();
    }
}

namespace {
// Adds the objects of root's tree that `tree` doesn't hold yet, parents first.
void gatherTree(Object& root, std::vector<Object*>& tree) {
    std::vector<Object*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->children()) queue.push_back(child);
        if (std::find(tree.begin(), tree.end(), queue[i]) == tree.end()) tree.push_back(queue[i]);
    }
}
}  // namespace

void Engine::destroyObject(Object& root) {
    // Children go with their parent; everyone hears onDisable, then onRemove. Handlers may
    // create objects, add components and even children to the dying tree: lists are walked
    // by index and the tree is gathered again, so late additions go the same way.
    std::vector<Object*> tree;
    size_t disabled = 0, removed = 0;
    for (int round = 0; round < 16; ++round) {
        gatherTree(root, tree);
        if (removed == tree.size()) break;
        for (; disabled < tree.size(); ++disabled) {
            Object* o = tree[disabled];
            o->removalRequested_ = true;
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.created_ && c.enabled_ && o->activeInHierarchy_ && !c.removed_) c.onDisable();
            }
        }
        gatherTree(root, tree);
        if (disabled < tree.size()) continue;  // new children hear onDisable first
        for (; removed < tree.size(); ++removed) {
            Object* o = tree[removed];
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.created_ && !c.removed_) c.onRemove();
                c.removed_ = true;
                stopRoutines(c);
                cancelInvoke(c, {}, true);
            }
        }
    }
    for (Object* o : tree) {
        for (auto& c : o->components_) c->removed_ = true;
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
