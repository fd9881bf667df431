#pragma once
// The engine: the objects in play, templates, time, the frame loop, scenes and modules.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/asset_store.h"
#include "platform/core/behaviour.h"
#include "platform/core/module.h"
#include "platform/core/object.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_list.h"
#include "platform/core/scripted_input.h"
#include "platform/core/time.h"

namespace platform {

struct RoutineEntry;
struct Invocation;
namespace detail {
struct EngineAccess;
}

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Objects ------------------------------------------------------------------------
    /// A new object in play. Its components get onCreate as they are added (or, inside an
    /// ActivationBatch, when the batch ends).
    Object& createObject(std::string name = "Object", Object* parent = nullptr);
    /// A new template root, kept out of play: its components never receive engine events.
    Object& createTemplate(std::string name);
    /// Copies a template (or any object) with all components and fields. References inside
    /// the copied tree point to the copy's own parts. The copy's onCreate/onEnable run before
    /// this returns; onFirstFrame runs before its first frame step.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    Object& instantiate(const Object& original, Vec3 position, Quat rotation,
                        Object* parent = nullptr);
    /// Copies a tree out of play, as a new template root or under a template object (a
    /// template that holds copies of other templates). No engine events run. `original`
    /// may belong to another engine.
    Object& copyAsTemplate(const Object& original, Object* templateParent = nullptr);
    /// Removes the object and its children at the end of this frame (or, with a delay, at the
    /// end of the frame in which the delay has passed in game time). Until then it stays in
    /// play and can still be found.
    void remove(Object& object, float delaySeconds = 0);
    /// Removes one component at the end of this frame; its routines end with it.
    void remove(Component& component);
    /// Keeps the object's root in play across scene loads.
    void keepAcrossLoads(Object& object);

    /// Groups creations so that onCreate runs only after all of them exist (scene loads and
    /// copies use it; nested batches activate when the outermost ends).
    class ActivationBatch {
      public:
        explicit ActivationBatch(Engine& e);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

      private:
        Engine& engine_;
    };

    // ---- Look-ups (objects in play) -------------------------------------------------------
    // By tag: an index, so the cost grows with the matches, not with all objects.
    Object* findWithTag(std::string_view tag) const;  ///< first active, in creation order
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// Calls f for each active object with the tag, in creation order; objects made or
    /// retagged by f meanwhile are not visited.
    template <class F>
    void forEachWithTag(std::string_view tag, F&& f) const;
    // By name or by type: a walk over every object in play (and, by type, their components),
    // so the cost grows with all objects. For set-up and rare events, never every frame:
    // keep the answer in a Ref instead.
    Object* find(std::string_view name) const;  ///< first active object with this name
    template <class T>
    T* findComponent() const;  ///< first enabled component of this type on an active object
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // ---- Time and the frame loop -------------------------------------------------------
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    /// Runs one frame that took `unscaledSeconds` of real time.
    void frame(float unscaledSeconds);

    // ---- Scenes --------------------------------------------------------------------------
    SceneList& scenes() { return scenes_; }
    /// Loads the scene at the start of the next frame. A missing index, or a scene that fails
    /// its checks, is a logged error and the current scene stays.
    void loadScene(int index);
    int activeSceneIndex() const { return activeScene_; }
    /// The scene a load is building while its objects are created (their onCreate runs
    /// before the load makes it the active scene); the active scene's index otherwise.
    int loadingSceneIndex() const { return buildingScene_ >= 0 ? buildingScene_ : activeScene_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Opens a web address in the system browser (never through a shell).
    bool openUrl(const std::string& url);
    /// Tells every component in play that the window lost or got back the focus
    /// (onApplicationFocus). The input module calls it; components may change the scene
    /// from their handler, and ones created meanwhile are not told.
    void announceFocus(bool focused);

    // ---- Modules and services ------------------------------------------------------------
    template <class M>
    M& addModule(std::unique_ptr<M> module);
    template <class M>
    M* module() const;
    PreferenceStore& prefs() { return prefs_; }
    const PreferenceStore& prefs() const { return prefs_; }
    AssetStore& assets() { return assets_; }
    const AssetStore& assets() const { return assets_; }
    ScriptedInput& scriptedInput() { return scriptedInput_; }
    /// Told of every input the interface takes (null: nobody listens). Not owned.
    void setInputObserver(InputObserver* observer) { inputObserver_ = observer; }
    InputObserver* inputObserver() const { return inputObserver_; }

  private:
    friend class Object;
    friend struct detail::EngineAccess;

    // The plumbing of components and objects (reached through detail::EngineAccess).
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopRoutines(Component& owner);
    void invoke(Component& owner, std::string_view method, float delay, float repeat,
                bool repeating);
    void cancelInvoke(Component& owner, std::string_view method, bool all);
    bool isInvoking(const Component& owner, std::string_view method) const;
    void componentAdded(Component& c);
    void objectActivationChanged(Object& root);
    void tagChanged(Object& o, const std::string& oldTag);
    void nameChanged(Object& o, const std::string& oldName);

    using Index = std::unordered_map<std::string, std::vector<Object*>>;
    Object& makeObject(std::string name, Object* parent, bool isTemplate);
    Object& cloneTree(const Object& original, Object* parent, class TreeCopy& copy,
                      bool asTemplate);
    Object& copyTree(const Object& original, Object* parent, bool asTemplate);
    void activateOrDefer(Object& root);
    void activate(Object& root);
    void runPhysicsSteps();
    void startPending();
    void dispatch(std::vector<Component*>& list, void (Component::*call)());
    void runRoutines(WaitKind kind);
    void resume(RoutineEntry& entry);
    void pruneRoutines();
    void runInvocations();
    void performRequestedLoad();
    void performRemovals();
    void destroyObject(Object& o);
    void compactLists();
    static void indexAdd(Index& index, const std::string& key, Object& o);
    static void indexRemove(Index& index, const std::string& key, Object& o);

    Time time_;
    double physicsAccumulator_ = 0;
    std::vector<std::unique_ptr<Object>> objects_;    // in play, creation order
    std::vector<std::unique_ptr<Object>> templates_;  // kept out of play
    std::uint64_t nextSerial_ = 1;
    Index byTag_;
    Index byName_;

    std::vector<Component*> frameList_, physicsList_, afterFrameList_, sceneLoadedList_;
    std::vector<Component*> pendingStart_;
    bool listsDirty_ = false;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<std::unique_ptr<Invocation>> invocations_;

    struct DelayedRemoval {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedRemoval> delayedRemovals_;
    bool removalsPending_ = false;

    int batchDepth_ = 0;
    std::vector<Object*> deferredActivation_;

    SceneList scenes_;
    int activeScene_ = -1;
    int requestedScene_ = -1;
    int buildingScene_ = -1;
    bool quitRequested_ = false;

    std::vector<std::pair<std::type_index, std::unique_ptr<Module>>> modules_;
    PreferenceStore prefs_;
    AssetStore assets_;
    ScriptedInput scriptedInput_;
    InputObserver* inputObserver_ = nullptr;
};

// ---- templates --------------------------------------------------------------------------

template <class F>
void Engine::forEachWithTag(std::string_view tag, F&& f) const {
    // `f` may retag, create or deactivate objects: walk a copy, skip what went away meanwhile.
    std::vector<Ref<Object>> matches;
    if (auto it = byTag_.find(std::string(tag)); it != byTag_.end())
        matches.assign(it->second.begin(), it->second.end());
    for (const Ref<Object>& ref : matches)
        if (Object* o = ref.get(); o && o->activeInHierarchy() && o->compareTag(tag)) f(*o);
}

template <class T>
T* Engine::findComponent() const {
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !t->removed()) return t;
    }
    return nullptr;
}

template <class M>
M& Engine::addModule(std::unique_ptr<M> module) {
    M& ref = *module;
    modules_.emplace_back(typeid(M), std::move(module));
    return ref;
}

template <class M>
M* Engine::module() const {
    for (const auto& [type, m] : modules_)
        if (type == typeid(M)) return static_cast<M*>(m.get());
    for (const auto& [type, m] : modules_)
        if (auto* found = dynamic_cast<M*>(m.get())) return found;
    return nullptr;
}

}  // namespace platform
