#pragma once
// The render module: the window (or an offscreen target), the camera, the world's renderers
// and the screen layers of the interface. Each frame's draw: clear, world renderers in
// sorting order, screen layers by their order, present.
//
// The view is a logical area 720 pixels high whose width follows the window's aspect (1280
// at 16:9, 1560 at 19.5:9; narrower windows keep 1280 and grow taller), scaled to fill the
// window; only beyond 21:9 or 4:3 do bars fill the rest (view_fit.h). It is laid anew when
// the window's size changes (refit). Windows are high-DPI aware. The world is
// drawn at the art's own resolution (16 pixels per world unit) and scaled up with
// nearest-neighbour filtering, so sprites stay on whole art pixels; screen layers (text,
// the interface) are drawn at the window's full resolution on top.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/render/view_fit.h"

namespace platform {

class Engine;
class Renderer;
class Painter;

struct RenderOptions {
    /// Draw into an offscreen software target of windowWidth x windowHeight: no window, no
    /// display needed; screenshots show exactly what a window would.
    bool headless = false;
    int windowWidth = 1280;   ///< pixels [> 0]
    int windowHeight = 720;   ///< pixels [> 0]
    bool fullscreen = false;  ///< desktop fullscreen (ignored when headless)
    std::string title = "Quiver";
};

class RenderModule : public Module {
  public:
    /// Opens the window (vsync on) or the offscreen target. Without a display (and not
    /// headless) returns null with `error` set to one line the program can print.
    static std::unique_ptr<RenderModule> create(const RenderOptions& options, std::string& error);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    // ---- Screen layers (the interface) -------------------------------------------------
    /// Adds a screen-space pass drawn after the world, lower `order` first (equal orders in
    /// the order they were added). Returns its id. Takes effect at the next drawn frame.
    int addScreenLayer(int order, std::function<void(Canvas&)> draw);
    /// Removes a layer; safe to call from inside a layer's draw. Unknown ids are ignored.
    void removeScreenLayer(int id);
    Canvas& canvas() { return canvas_; }

    // ---- Coordinates -------------------------------------------------------------------
    /// The logical view's size: 1280 x 720 in a 16:9 window, wider or taller in others.
    Vec2 viewSize() const { return fit_.size; }
    /// Lays the view anew for the output's current size (the input module calls it when the
    /// window's size changes; each drawn frame does too).
    void refit();
    /// What the camera shows: between logical pixels (y down) and world units, through the
    /// active camera as the last frame saw it, drawn or not (before the first frame: centred
    /// on the origin, orthographicSize 6). Aiming at the pointer and placing interface
    /// elements over world points go through these.
    const CameraView& cameraView() const { return view_; }
    Vec2 screenToWorld(Vec2 logicalPixel) const;
    Vec2 worldToScreen(Vec2 world) const;
    /// From window coordinates (as mouse and touch events give them, in window points) to
    /// logical pixels, taking any bars off. Points on a bar map outside the view.
    Vec2 windowToLogical(Vec2 windowPixel) const;
    /// The window's size in points (the offscreen target's size in pixels when headless).
    Vec2 windowSize() const;

    // ---- Output ------------------------------------------------------------------------
    /// Saves the last drawn frame as PNG. False with a logged error if nothing was drawn or
    /// the file can't be written.
    bool screenshot(const std::filesystem::path& png);
    /// The last drawn frame's pixels at the output's size (any bars included); an
    /// empty image if nothing was drawn yet.
    Image capture();
    bool headless() const { return headless_; }
    /// Off: frames skip drawing (fast headless runs); a screenshot or capture still draws
    /// the current state once.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

    // ---- Module hooks ------------------------------------------------------------------
    void draw(Engine& engine) override;

    /// How many world renderers the last frame drew (for tests and the benchmark).
    size_t lastDrawnCount() const { return lastDrawn_; }

    /// Moves the view by `offset` world units from the camera's place (a screen shake);
    /// the camera itself stays where it is. Zero: no shake.
    void setShake(Vec2 offset) { shake_ = offset; }

    /// Shows or hides the system's mouse cursor over the window (shown at the start). Only a
    /// window's cursor changes: headless, the wish is only kept.
    void setCursorShown(bool shown);
    bool cursorShown() const { return cursorShown_; }

  private:
    friend class Renderer;  // attaches and detaches itself
    void attach(Renderer& r);
    void detach(Renderer& r);

    struct Window;
    struct ScreenLayer {
        int id;
        int order;
        std::function<void(Canvas&)> draw;
    };
    RenderModule(std::unique_ptr<Window> window, std::unique_ptr<Painter> painter, bool headless);
    void attachExisting(Engine& engine);
    const Camera* findCamera(Engine& engine);
    /// The view of this frame's camera; returns the camera (null: the default view).
    const Camera* updateView(Engine& engine);
    void drawFrame(Engine& engine);
    void drawWorld();
    void drawScreenLayers();
    int layerOf(const Renderer& r);

    std::unique_ptr<Window> window_;
    std::unique_ptr<Painter> painter_;
    Canvas canvas_;
    bool headless_;
    bool attachedExisting_ = false;
    bool drawing_ = true;
    ViewFit fit_;
    CameraView view_;
    Vec2 shake_{};
    bool cursorShown_ = true;
    Ref<Camera> camera_;
    Engine* lastEngine_ = nullptr;
    std::vector<std::string> warnedLayers_;
    std::vector<std::pair<std::uint64_t, Renderer*>> drawList_;
    std::vector<Renderer*> renderers_;
    std::uint64_t nextCreationIndex_ = 1;
    std::vector<ScreenLayer> layers_;
    std::vector<ScreenLayer> addedWhileDrawing_;
    bool drawingLayers_ = false;
    int nextLayerId_ = 1;
    size_t lastDrawn_ = 0;
};

/// What the engine's active camera shows now, in the render module's view (in the 1280 x 720
/// view without a render module; centred on the origin with orthographicSize 6 without a
/// camera), without any screen shake: for placing interface elements over world points.
CameraView cameraViewOf(const Engine& engine);

/// Adds the asset loaders of drawing and animation to the engine's store: sprites from
/// <assets>/sprites and animator controllers from <assets>/animations. Needs no window, so
/// headless game tests can load scenes that name sprites.
void addRenderLoaders(class AssetStore& store);

}  // namespace platform
