/*
 * Opens an SDL window, or a memory surface when headless, and draws every frame into it through
 * one Painter. A drawn frame fits the logical view to the output, places it by the camera, draws
 * the attached renderers in the order of a packed sort key, then runs the screen layers. The fit
 * has to come before the camera view, which is built from its size; the coordinate conversions
 * then read both. Capturing runs the same frame again through the engine remembered from the last
 * draw and reads the pixels back. Renderers are held as raw pointers, so attaching, detaching and
 * the destructor must keep both sides in step.
 */
#include "platform/render/render_module.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/world_canvas.h"

namespace platform {

// The SDL objects behind the module: a window and its renderer, or a software renderer
// drawing into a surface when headless.
struct RenderModule::Window {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;

    ~Window() {
        // The renderer goes first because it draws into the window or surface, and the video
        // subsystem last because the window depends on it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
constexpr const char* kNoDisplay = "no display found: run with --headless to play without a window";

// SDL quietly falls back to a driver without a screen; a window there shows nobody anything.
bool realDisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The driver named in SDL_VIDEODRIVER is accepted even if it is evdev, which is otherwise
    // refused; offscreen and dummy are refused even when asked for.
    if (asked && driver == asked && driver != "offscreen" && driver != "dummy") return true;
    return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}
}  // namespace

std::unique_ptr<RenderModule> RenderModule::create(const RenderOptions& o, std::string& error) {
    if (o.windowWidth <= 0 || o.windowHeight <= 0) {
        error = "window size " + std::to_string(o.windowWidth) + "x" +
                std::to_string(o.windowHeight) + " is not positive";
        return nullptr;
    }
    // Each early return below drops w, and ~Window releases whatever was made up to that point.
    auto w = std::make_unique<Window>();
    if (o.headless) {
        w->surface = SDL_CreateRGBSurfaceWithFormat(0, o.windowWidth, o.windowHeight, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
        // Drawing into memory needs no video subsystem, so videoStarted stays false and ~Window
        // leaves that subsystem alone.
        w->renderer = w->surface ? SDL_CreateSoftwareRenderer(w->surface) : nullptr;
        if (!w->renderer) {
            error = std::string("cannot draw offscreen: ") + SDL_GetError();
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = kNoDisplay;
            return nullptr;
        }
        // Set before the next checks, so that a refusal there still shuts the subsystem down.
        w->videoStarted = true;
        if (SDL_GetNumVideoDisplays() < 1 || !realDisplay()) {
            error = kNoDisplay;
            return nullptr;
        }
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        w->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, o.windowWidth, o.windowHeight, flags);
        if (!w->window) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return nullptr;
        }
        w->renderer =
            SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer with vsync, SDL's software one is tried before giving
        // up.
        if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return nullptr;
        }
    }
    auto painter = std::make_unique<Painter>(w->renderer, w->surface);
    // The constructor is private, which std::make_unique can't reach.
    return std::unique_ptr<RenderModule>(
        new RenderModule(std::move(w), std::move(painter), o.headless));
}

RenderModule::RenderModule(std::unique_ptr<Window> window, std::unique_ptr<Painter> painter,
                           bool headless)
    : window_(std::move(window)),
      painter_(std::move(painter)),
      canvas_(*painter_),
      headless_(headless) {
    // Gives fit_ a real size before the first frame, so viewSize and windowToLogical can be used
    // at once.
    refit();
    painter_->beginFrame(fit_);
}

RenderModule::~RenderModule() {
    setCursorShown(true);  // the cursor is the desktop's again
    // A renderer may outlive the module; with module_ null its destructor doesn't call detach on a
    // dead object.
    for (Renderer* r : renderers_) r->module_ = nullptr;
    painter_.reset();  // its textures belong to the renderer, which goes with the window
}

// ---- Renderers ---------------------------------------------------------------------------

void RenderModule::attach(Renderer& r) {
    if (r.module_) return;
    r.module_ = this;
    r.creationIndex_ = nextCreationIndex_++;
    // slot_ is the index the push_back below fills; detach relies on it to find the entry without
    // a search.
    r.slot_ = renderers_.size();
    renderers_.push_back(&r);
}

void RenderModule::detach(Renderer& r) {
    if (r.module_ != this) return;
    // The last entry moves into the freed slot, so removal takes constant time. This shuffles
    // renderers_, which is harmless because drawWorld sorts by key. When r is itself the last
    // entry, it is written over itself and popped.
    Renderer* last = renderers_.back();
    renderers_[r.slot_] = last;
    last->slot_ = r.slot_;
    renderers_.pop_back();
    r.module_ = nullptr;
}

void RenderModule::attachExisting(Engine& engine) {
    // Renderers created before the module was added never found it.
    attachedExisting_ = true;
    for (const auto& o : engine.objects())
        for (const auto& c : o->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->created() && !r->removed())
                attach(*r);
}

// Looks the name up for each renderer in every drawn frame, so a changed sortingLayer needs no
// notice. warnedLayers_ keeps an unknown name from being logged again each frame.
int RenderModule::layerOf(const Renderer& r) {
    int i = sortingLayerIndex(r.sortingLayer);
    if (i >= 0) return i;
    if (std::find(warnedLayers_.begin(), warnedLayers_.end(), r.sortingLayer) ==
        warnedLayers_.end()) {
        warnedLayers_.push_back(r.sortingLayer);
        log::warning("unknown sorting layer \"" + r.sortingLayer + "\" on \"" + r.object().name() +
                     "\"; drawn in \"Default\"");
    }
    return sortingLayerIndex("Default");
}

// ---- Screen layers -----------------------------------------------------------------------

int RenderModule::addScreenLayer(int order, std::function<void(Canvas&)> draw) {
    ScreenLayer layer{nextLayerId_++, order, std::move(draw)};
    if (drawingLayers_) {
        // Inserting into layers_ now could move the very function that drawScreenLayers is
        // running, so the layer waits until the pass ends.
        addedWhileDrawing_.push_back(std::move(layer));
    } else {
        // upper_bound lands after equal orders: adding 10 to layers ordered 0, 10, 20 puts it
        // third, behind the older 10.
        auto at = std::upper_bound(layers_.begin(), layers_.end(), order,
                                   [](int o, const ScreenLayer& l) { return o < l.order; });
        layers_.insert(at, std::move(layer));
    }
    return nextLayerId_ - 1;
}

void RenderModule::removeScreenLayer(int id) {
    // Both lists are searched, since a layer may be removed in the same pass that added it. During
    // a pass the entry is only emptied, because erasing would shift the ones still to be drawn;
    // drawScreenLayers erases it afterwards.
    for (auto* list : {&layers_, &addedWhileDrawing_})
        for (auto& l : *list)
            if (l.id == id) l.draw = nullptr;
    if (!drawingLayers_) std::erase_if(layers_, [](const ScreenLayer& l) { return !l.draw; });
}

void RenderModule::drawScreenLayers() {
    drawingLayers_ = true;
    // layers_ keeps its length during the loop. A layer emptied by an earlier one is skipped in
    // this same frame.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].draw) layers_[i].draw(canvas_);
    drawingLayers_ = false;
    std::erase_if(layers_, [](const ScreenLayer& l) { return !l.draw; });
    auto added = std::move(addedWhileDrawing_);
    addedWhileDrawing_.clear();
    for (auto& l : added)
        if (l.draw) {
            auto at = std::upper_bound(layers_.begin(), layers_.end(), l.order,
                                       [](int o, const ScreenLayer& x) { return o < x.order; });
            layers_.insert(at, std::move(l));
        }
}

// ---- Drawing -----------------------------------------------------------------------------

const Camera* RenderModule::findCamera(Engine& engine) {
    // The cached camera stays in use while it is active and enabled, even if another one appears;
    // only then is the engine searched again.
    if (const Camera* c = camera_.get(); c && c->isActiveAndEnabled()) return c;
    camera_ = engine.findComponent<Camera>();
    return camera_.get();
}

void RenderModule::draw(Engine& engine) {
    if (!drawing_) {
        // Nothing drawn, but pointers still aim through what the camera shows.
        lastEngine_ = &engine;
        updateView(engine);
        return;
    }
    drawFrame(engine);
    // Headless there is nothing to present: the frame is already in the surface.
    if (window_->window) SDL_RenderPresent(window_->renderer);
    painter_->endFrame();
}

void RenderModule::refit() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer, &w, &h);
    fit_ = ViewFit::of(w, h);
}

const Camera* RenderModule::updateView(Engine& engine) {
    const Camera* cam = findCamera(engine);
    // The shake shifts only the view's centre, so the camera's transform is untouched and
    // screenToWorld still matches what is drawn.
    view_ = cam ? CameraView::of(cam->transform().position().xy() + shake_, cam->orthographicSize,
                                 fit_.size)
                : CameraView::of(shake_, 6, fit_.size);
    return cam;
}

void RenderModule::drawFrame(Engine& engine) {
    lastEngine_ = &engine;
    if (!attachedExisting_) attachExisting(engine);
    refit();
    const Camera* cam = updateView(engine);
    painter_->beginFrame(fit_);
    // The art's own pixels for the view's whole height (more than the camera's size in a
    // window narrower than 16:9).
    const int artPixelsHigh = static_cast<int>(std::lround(
        2 * view_.orthographicSize * Sprite::kPixelsPerUnit * fit_.size.y / ViewFit::kBaseHeight));
    // With orthographicSize 6, 16 art pixels per unit and a logical height of 720, artPixelsHigh
    // is 2 * 6 * 16 = 192; at a logical height of 960 it is 256.
    painter_->beginWorld(artPixelsHigh, cam ? cam->backgroundColor : Camera{}.backgroundColor);
    drawWorld();
    painter_->endWorld();
    drawScreenLayers();
}

void RenderModule::drawWorld() {
    // One key per renderer: layer, then order, then creation; ints biased to sort unsigned.
    drawList_.clear();
    for (Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        const auto layer = static_cast<std::uint64_t>(layerOf(*r));
        // Adding 0x80000000 maps the int range onto 0 to 0xffffffff: -1 becomes 0x7fffffff and 0
        // becomes 0x80000000, so negative orders sort first.
        const auto order =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(r->sortingOrder) + 0x80000000LL);
        // Three bits of layer, 32 of order and 29 of creation index fill the 64. Layer 2, order 0,
        // index 5 gives 0x5000000000000005. A sixth to eighth layer would still fit; a ninth would
        // not.
        const std::uint64_t key = layer << 61 | order << 29 | (r->creationIndex_ & 0x1fffffff);
        drawList_.emplace_back(key, r);
    }
    std::sort(drawList_.begin(), drawList_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    WorldCanvas canvas(*painter_, view_);
    for (auto& [key, r] : drawList_) r->drawWorld(canvas);
    lastDrawn_ = drawList_.size();
}

CameraView cameraViewOf(const Engine& engine) {
    const auto* render = engine.module<RenderModule>();
    const Vec2 size = render ? render->viewSize() : Vec2{Canvas::kWidth, Canvas::kHeight};
    const Camera* cam = engine.findComponent<Camera>();
    return cam ? CameraView::of(cam->transform().position().xy(), cam->orthographicSize, size)
               : CameraView::of({0, 0}, 6, size);
}

// ---- Coordinates and output --------------------------------------------------------------

Vec2 RenderModule::screenToWorld(Vec2 logicalPixel) const {
    return view_.screenToWorld(logicalPixel);
}
Vec2 RenderModule::worldToScreen(Vec2 world) const {
    return view_.worldToScreen(world);
}

Vec2 RenderModule::windowSize() const {
    // Headless there is no window to ask, so the surface's size stands in.
    if (window_->surface)
        return {static_cast<float>(window_->surface->w), static_cast<float>(window_->surface->h)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 RenderModule::windowToLogical(Vec2 windowPixel) const {
    // Window points to output pixels (they differ on high-DPI screens), then off the bars.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_->renderer, &ow, &oh);
    const Vec2 size = windowSize();
    // A 800 x 450 point window with 1600 x 900 output pixels gives a scale of 2, so point (400,
    // 225) becomes pixel (800, 450). A zero size falls back to 1 instead of dividing by zero.
    const float sx = size.x > 0 ? ow / size.x : 1, sy = size.y > 0 ? oh / size.y : 1;
    return fit_.toLogical({windowPixel.x * sx, windowPixel.y * sy});
}

void RenderModule::setCursorShown(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    if (window_->window) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

Image RenderModule::capture() {
    Image shot;
    if (!lastEngine_) return shot;
    // A window's back buffer is undefined after presenting, so draw the frame again.
    drawFrame(*lastEngine_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer, &w, &h);
    shot.name = "frame";
    shot.pixels.resize(static_cast<size_t>(w) * h);
    // width and height are set only after a successful read; screenshot tests shot.width to tell
    // whether the capture worked.
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(window_->renderer, nullptr, SDL_PIXELFORMAT_RGBA8888,
                             shot.pixels.data(), w * 4) != 0) {
        shot.pixels.clear();
        return shot;
    }
    shot.width = w;
    shot.height = h;
    return shot;
}

bool RenderModule::screenshot(const std::filesystem::path& png) {
#ifdef __EMSCRIPTEN__
    // The browser build has no PNG writer; a browser takes screenshots of its own.
    log::error("cannot save \"" + png.string() + "\": no PNG screenshots in the browser");
    return false;
#else
    if (!lastEngine_) {
        log::error("cannot save \"" + png.string() + "\": nothing is drawn yet");
        return false;
    }
    Image shot = capture();
    // The surface borrows shot's pixels without copying them, so shot must live until the surface
    // is freed.
    SDL_Surface* s = shot.width > 0 ? SDL_CreateRGBSurfaceWithFormatFrom(
                                          shot.pixels.data(), shot.width, shot.height, 32,
                                          shot.width * 4, SDL_PIXELFORMAT_RGBA8888)
                                    : nullptr;
    const bool ok = s && IMG_SavePNG(s, png.string().c_str()) == 0;
    if (!ok) log::error("cannot save \"" + png.string() + "\": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
#endif
}

}  // namespace platform
