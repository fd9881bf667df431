#pragma once
// The scene list: index to scene. Scenes come from data files or, in tests, from code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual std::string name() const = 0;
    /// Reads and checks the scene, logging every error. False keeps the current scene.
    virtual bool prepare(Engine&) { return true; }
    /// Creates the scene's objects (after prepare succeeded and the old scene was dropped).
    virtual void build(Engine&) = 0;
};

/// A scene made by a function, for tests and built-in scenes.
class CodeScene : public SceneSource {
  public:
    CodeScene(std::string name, std::function<void(Engine&)> build)
        : name_(std::move(name)), build_(std::move(build)) {}
    std::string name() const override { return name_; }
    void build(Engine& e) override { build_(e); }

  private:
    std::string name_;
    std::function<void(Engine&)> build_;
};

class SceneList {
  public:
    void set(int index, std::unique_ptr<SceneSource> scene);
    void set(int index, std::string name, std::function<void(Engine&)> build);
    /// An index in the list whose scene does not exist (yet).
    void setMissing(int index, std::string name);
    bool has(int index) const;
    SceneSource* get(int index) const;
    int size() const { return static_cast<int>(scenes_.size()); }
    std::string nameOf(int index) const;

  private:
    struct Entry {
        std::string name;
        std::unique_ptr<SceneSource> scene;
    };
    std::vector<Entry> scenes_;
};

}  // namespace platform
