#pragma once
// Renderer: the base of every component that draws in the world. Drawing order is the
// sorting layer first (Background, Ground, Default, Effects, Foreground), then the integer
// sortingOrder within the layer (higher in front), then creation order. Switch a renderer
// off with setEnabled(false); a renderer on an inactive object draws nothing either.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"

namespace platform {

class RenderModule;
class WorldCanvas;

/// The project's sorting layers, back to front.
inline constexpr std::array<std::string_view, 5> kSortingLayers{"Background", "Ground", "Default",
                                                                "Effects", "Foreground"};
/// The index of a sorting layer in kSortingLayers, or -1 for a name not in the list.
int sortingLayerIndex(std::string_view name);

class Renderer : public Component {
  public:
    ~Renderer() override;

    /// One of kSortingLayers; another name draws as "Default" (the first use of each unknown
    /// name is logged once). Takes effect at the next drawn frame.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;  ///< higher is drawn in front, within the sorting layer

    /// Called in the world pass of each frame while active and enabled.
    virtual void drawWorld(WorldCanvas& canvas) = 0;

    /// Registers with the render module, if there is one. Subclasses that override it must
    /// call Renderer::onCreate() first.
    void onCreate() override;
    void onRemove() override;

    /// Declares the fields every renderer shares; call from the subclass's declare().
    template <class T>
    static void declareBase(Declaration<T>& d) {
        d.template field<std::string>("sortingLayer", &Renderer::sortingLayer,
                                      "sorting layer name (Background..Foreground)")
            .template field<int>("sortingOrder", &Renderer::sortingOrder,
                                 "order within the layer; higher in front");
    }

  private:
    friend class RenderModule;
    RenderModule* module_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    size_t slot_ = 0;  // index in the module's list
};

/// The base a concrete renderer class derives from (as Behaviour<T> for other components).
template <class T>
class RendererBehaviour : public Renderer {
  public:
    const ClassInfo& classInfo() const override { return ClassInfo::of<T>(); }
};

}  // namespace platform
