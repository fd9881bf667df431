#pragma once
// Assets by type and name (sprites, clips, animation controllers, phrases, fonts). Each
// module registers a loader for its asset types; a loaded asset is shared and kept until the
// store goes. Loading is lazy: the first request by name loads it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace platform {

class AssetStore {
  public:
    /// The folder asset files live under (scenes, sprites, phrases...).
    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    /// A loader returns the asset or null with `error` saying why (the store logs nothing).
    template <class T>
    using Loader =
        std::function<std::shared_ptr<const T>(const std::string& name, std::string& error)>;

    template <class T>
    void addLoader(Loader<T> loader) {
        loaders_[typeid(T)] = [loader = std::move(loader)](const std::string& name,
                                                           std::string& error) {
            return std::shared_ptr<const void>(loader(name, error));
        };
    }
    bool hasLoader(std::type_index type) const { return loaders_.count(type) > 0; }

    /// The asset, loading it on first use; null with `error` set if it can't be had.
    std::shared_ptr<const void> get(std::type_index type, const std::string& name,
                                    std::string& error);
    template <class T>
    std::shared_ptr<const T> get(const std::string& name, std::string& error) {
        return std::static_pointer_cast<const T>(get(typeid(T), name, error));
    }
    template <class T>
    std::shared_ptr<const T> get(const std::string& name) {
        std::string ignored;
        return get<T>(name, ignored);
    }

  private:
    std::filesystem::path root_;
    std::map<std::type_index,
             std::function<std::shared_ptr<const void>(const std::string&, std::string&)>>
        loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace platform
