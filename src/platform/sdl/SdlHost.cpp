#include "platform/sdl/SdlHost.h"

#include "display/Clock.h"
#include "display/Prefetch.h"
#include "display/Trace.h"
#include "platform/sdl/FastPng.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/StageView.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {

namespace {

constexpr double kFrameMs = 1000.0 / 60;
// After a long stall (a suspended process, a debugger) the clock jumps at most this far at once.
constexpr double kMaxStepMs = 1000;
// A pass whose game work took longer draws its frame in the next pass.
constexpr double kDeferFrameAfterMs = 4;

double nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Whether the machine has a graphics device at all (elsewhere than on a desktop Linux there
// always is one).
bool hasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const char* dev : {"/dev/dri", "/dev/nvidia0"})
        if (std::filesystem::exists(dev, ec)) return true;
    return false;
#else
    return true;
#endif
}

// OpenGL drawn by the processor: slower than the software renderer and far bigger.
bool drawsInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01) : nullptr; // GL_RENDERER
    if (!name) return false;
    std::string s(reinterpret_cast<const char*>(name));
    for (const char* soft :
         {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (s.find(soft) != std::string::npos) return true;
    return false;
}

// A GPU's renderer where there is a GPU; else the software one, drawing straight into the
// window's own pixels (no OpenGL underneath). SDL_RENDER_DRIVER chooses by hand.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool soft = asked && *asked ? std::string(asked) == "software" : !hasGpu();
    if (!soft) {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                 SDL_RENDERER_TARGETTEXTURE);
        if (r && !(asked && *asked) && drawsInSoftware(r)) {
            display::trace("The GPU renderer draws on the processor: drawing in software");
            SDL_DestroyRenderer(r);
            r = nullptr;
        } else if (!r) {
            display::trace(std::string("No accelerated renderer (") + SDL_GetError() +
                           "): drawing in software");
        }
        if (r) return r;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

struct SdlHost::Impl {
    explicit Impl(Options o);
    ~Impl() { close(); }
    void open();
    void close();

    void handle(const SDL_Event& e);
    void windowEvent(const SDL_WindowEvent& w);
    void pointer(int px, int py, Uint32 type);
    void updateActive();
    int timeoutMs() const;
    bool waitEvent(SDL_Event& e, int timeout);
    void present();
    void windowSize(int& w, int& h) const;
    void wake();

    Options opt;
    // Headless there is no video driver to sleep in; wake() signals this instead. (Declared
    // before the sound, whose fallback thread wakes the loop when it is done.)
    std::mutex mu;
    std::condition_variable cv;
    bool woken = false;
    bool sdlUp = false, imgUp = false, ttfUp = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // headless: what the software renderer draws on
    SDL_Renderer* sdlRenderer = nullptr;
    bool vsync = false;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SdlAudio> sound;
    display::Stage stage;
    platform::AppEvents app;
    Uint32 wakeType = 0;

    std::atomic<bool> quit{false};
    std::atomic<std::uint64_t> frames{0};
    std::uint64_t passes = 0;
    bool force = true;
    std::uint64_t lastPrint = 0;
    double lastAdvance = 0;
    double frameStart = 0, frameEnd = 0; // of the last frame drawn
    double lastPassMs = 0;               // the last pass's work, its wait left out
    double passStart = 0;                // when the current pass began its work
    bool frameDeferred = false;          // the last pass left its frame to this one

    // The app is active while its window has the focus, is not minimised and the system has
    // not sent it to the background.
    bool focused = true, minimised = false, background = false, active = true;
    bool fullscreen = false;
    std::optional<SDL_FingerID> finger;
};

SdlHost::Impl::Impl(Options o) : opt(std::move(o)) {
    try {
        open();
    } catch (...) {
        close();
        throw;
    }
}

void SdlHost::Impl::open() {
#ifdef __GLIBC__
    // Large blocks (decoded images, textures) come from and go straight back to the system,
    // rather than staying in the heap once freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches come as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (opt.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (opt.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        if (!opt.headless) fail("Cannot open a window (try --headless)");
        fail("Cannot start SDL");
    }
    sdlUp = true;
    wakeType = SDL_RegisterEvents(1);
    if (wakeType == static_cast<Uint32>(-1)) fail("No SDL user event left");
    // Sound first: a fallback to the dummy driver then goes on while the window opens.
    sound = std::make_unique<SdlAudio>(opt.assetDir / "sounds", [this] { wake(); });
    if (opt.headless && !sound->opening()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    int w = std::max(1, opt.windowWidth), h = std::max(1, opt.windowHeight);
    if (opt.headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) fail("Cannot make the off-screen surface");
        sdlRenderer = SDL_CreateSoftwareRenderer(surface);
        if (!sdlRenderer) fail("Cannot make the software renderer");
    } else {
        window = SDL_CreateWindow("Museum Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                  h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) fail("Cannot open a window (try --headless)");
        SDL_SetWindowMinimumSize(window, 320, 180);
        sdlRenderer = makeRenderer(window);
        if (!sdlRenderer) fail("Cannot make a renderer");
    }
    // A surface has no display to wait for, whatever the renderer claims.
    SDL_RendererInfo info{};
    if (window && SDL_GetRendererInfo(sdlRenderer, &info) == 0)
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!imgUp) display::trace(std::string("No PNG loader: ") + IMG_GetError());
    ttfUp = TTF_Init() == 0;
    if (!ttfUp) display::trace(std::string("No font engine: ") + TTF_GetError());

    renderer = std::make_unique<Renderer>(sdlRenderer, findFont(opt.assetDir));
    if (opt.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    display::setSnapshotRenderer(renderer.get());
    display::setImagePrefetcher(&renderer->images());
    // A machine with less (or more) memory to spare may say how much art to keep.
    auto megabytes = [](const char* var) -> std::optional<std::size_t> {
        const char* v = SDL_getenv(var);
        if (!v || !*v) return std::nullopt;
        char* end = nullptr;
        unsigned long mb = std::strtoul(v, &end, 10);
        if (*end || mb > 4096) return std::nullopt;
        return std::size_t(mb) << 20;
    };
    if (auto b = megabytes("MR_TEXTURE_BUDGET_MB")) renderer->setTextureBudget(*b);
    if (auto b = megabytes("MR_AHEAD_BUDGET_MB")) renderer->images().setAheadBudget(*b);
}

void SdlHost::Impl::close() {
    if (renderer && display::snapshotRenderer() == renderer.get())
        display::setSnapshotRenderer(nullptr);
    if (renderer && display::imagePrefetcher() == &renderer->images())
        display::setImagePrefetcher(nullptr);
    renderer.reset();
    sound.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (ttfUp) TTF_Quit();
    if (imgUp) IMG_Quit();
    if (sdlUp) SDL_Quit();
    sdlRenderer = nullptr;
    surface = nullptr;
    window = nullptr;
    ttfUp = imgUp = sdlUp = false;
}

void SdlHost::Impl::windowSize(int& w, int& h) const {
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
    } else {
        w = surface->w;
        h = surface->h;
    }
}

void SdlHost::Impl::pointer(int px, int py, Uint32 type) {
    int w = 1, h = 1;
    windowSize(w, h);
    display::Point p = pixelToStage(px, py, w, h);
    if (type == SDL_MOUSEBUTTONDOWN)
        stage.pointerDown(p.x, p.y);
    else if (type == SDL_MOUSEBUTTONUP)
        stage.pointerUp(p.x, p.y);
    else
        stage.pointerMove(p.x, p.y);
}

void SdlHost::Impl::updateActive() {
    bool now = focused && !minimised && !background;
    if (now == active) return;
    active = now;
    if (active)
        app.activate();
    else
        app.deactivate();
}

void SdlHost::Impl::windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_LEAVE:
        stage.pointerLeave();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        updateActive();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        updateActive();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        updateActive();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        updateActive();
        force = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        force = true;
        break;
    default:
        break;
    }
}

void SdlHost::Impl::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            pointer(e.button.x, e.button.y, e.type);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(e.motion.x, e.motion.y, e.type);
        break;
    // One finger drives the pointer; others are ignored while it is down.
    case SDL_FINGERDOWN:
        if (!finger) {
            finger = e.tfinger.fingerId;
            stage.pointerDown(e.tfinger.x * display::Stage::kWidth,
                              e.tfinger.y * display::Stage::kHeight);
        }
        break;
    case SDL_FINGERMOTION:
        if (finger == e.tfinger.fingerId)
            stage.pointerMove(e.tfinger.x * display::Stage::kWidth,
                              e.tfinger.y * display::Stage::kHeight);
        break;
    case SDL_FINGERUP:
        if (finger == e.tfinger.fingerId) {
            finger.reset();
            stage.pointerUp(e.tfinger.x * display::Stage::kWidth,
                            e.tfinger.y * display::Stage::kHeight);
        }
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
            app.backKey();
        else if (e.key.keysym.scancode == SDL_SCANCODE_F11 && window) {
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            force = true;
        }
        break;
    case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        background = true;
        updateActive();
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        background = false;
        updateActive();
        force = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer->dropTextures();
        force = true;
        break;
    default:
        break;
    }
}

// How long the loop may sleep: 0 to go on at once, -1 until an event comes.
int SdlHost::Impl::timeoutMs() const {
    if (force || frameDeferred || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return 0;
    auto& clock = display::Clock::main();
    double now = nowMs(), wait;
    bool frame = clock.hasRunningTweens();
    if (frame) {
        // A synchronised present returns at a refresh, so the loop goes on at once and the next
        // present paces it; where the sync is not honoured, this still keeps it near 60 Hz.
        if (vsync)
            wait = frameEnd + kFrameMs - (frameEnd - frameStart) - 2 - now;
        else
            wait = frameStart + kFrameMs - now;
    } else {
        display::Ms due = clock.nextDue();
        if (due == display::kNever) return -1;
        wait = due - clock.now() - (now - lastAdvance);
    }
    if (wait <= 0) return 0;
    // Whole milliseconds: a due task must not be woken for early, a frame should not come late.
    return static_cast<int>(std::min(frame ? std::floor(wait) : std::ceil(wait), 1e9));
}

bool SdlHost::Impl::waitEvent(SDL_Event& e, int timeout) {
    if (SDL_PollEvent(&e)) return true;
    if (timeout == 0) return false;
    if (window) return timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
    {
        std::unique_lock lock(mu);
        auto woke = [this] { return woken; };
        if (timeout < 0)
            cv.wait(lock, woke);
        else
            cv.wait_for(lock, std::chrono::milliseconds(timeout), woke);
        woken = false;
    }
    return SDL_PollEvent(&e);
}

void SdlHost::Impl::present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    SDL_SetRenderTarget(sdlRenderer, nullptr);
    const auto& rects = renderer->drawFrame(stage, w, h, force, frameStart - passStart);
    if (rects.empty()) return;
    if (window && renderer->software()) {
        // The window's pixels are ours: send the changed parts only.
        SDL_RenderFlush(sdlRenderer);
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    } else if (window) {
        SDL_RenderPresent(sdlRenderer);
    } else {
        SDL_RenderFlush(sdlRenderer);
    }
    ++frames;
}

SdlHost::SdlHost(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

std::vector<std::string> SdlHost::preferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* list = SDL_GetPreferredLocales(); // needs no SDL_Init
    if (!list) return out;
    for (const SDL_Locale* l = list; l->language; ++l)
        out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
    SDL_free(list);
    return out;
}

SdlHost::~SdlHost() = default;

display::Stage& SdlHost::stage() {
    return impl_->stage;
}
platform::Audio& SdlHost::audio() {
    return *impl_->sound;
}
platform::AppEvents& SdlHost::app() {
    return impl_->app;
}

void SdlHost::run(std::function<void()> onIteration) {
    Impl& s = *impl_;
    s.lastAdvance = nowMs();
    for (;;) {
        ++s.passes;
        SDL_Event e;
        bool got = s.waitEvent(e, s.timeoutMs());
        s.passStart = nowMs();
        const double passStart = s.passStart;
        if (got) {
            s.handle(e);
            while (SDL_PollEvent(&e))
                s.handle(e);
        }
        if (s.quit) break;
        s.sound->settle();
        if (onIteration) onIteration();
        double now = nowMs();
        double dt = std::min(now - s.lastAdvance, kMaxStepMs);
        s.lastAdvance = now;
        if (dt > 0) display::Clock::main().advance(dt);
        // Long game work (a room being built) leaves its frame to the next pass, which comes
        // at once: the two in one pass would hold the loop, and input, up for longer.
        if (!s.quit && !s.frameDeferred && nowMs() - passStart > kDeferFrameAfterMs) {
            s.frameDeferred = true;
            s.lastPassMs = nowMs() - passStart;
            continue;
        }
        s.frameDeferred = false;
        std::uint64_t print = s.stage.fingerprint();
        if (s.force || print != s.lastPrint) {
            s.frameStart = nowMs();
            s.present();
            s.frameEnd = nowMs();
            s.lastPrint = print;
            s.force = false;
        }
        s.lastPassMs = nowMs() - passStart;
        if (s.quit) break;
    }
    s.quit = false;
}

void SdlHost::requestQuit() {
    impl_->quit = true;
    wake();
}

bool SdlHost::quitPending() {
    // SDL turns the signals into a quit event when the queue is pumped.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

void SdlHost::Impl::wake() {
    SDL_Event e{};
    e.type = wakeType;
    SDL_PushEvent(&e);
    {
        std::lock_guard lock(mu);
        woken = true;
    }
    cv.notify_one();
}

void SdlHost::wake() {
    impl_->wake();
}

bool SdlHost::readFrame(int& w, int& h, std::vector<std::uint8_t>& rgba) {
    return impl_->renderer->readFrame(w, h, rgba);
}

const RenderStats& SdlHost::renderStats() const {
    return impl_->renderer->stats();
}

bool SdlHost::softwareRenderer() const {
    return impl_->renderer->software();
}

bool SdlHost::renderPixels(int w, int h, std::vector<std::uint8_t>& rgba) {
    return impl_->renderer->renderPixels(impl_->stage, w, h, rgba);
}

bool SdlHost::saveShot(const std::filesystem::path& png, int w, int h) {
    std::vector<std::uint8_t> px;
    if (!renderPixels(w, h, px)) return false;
    std::string error;
    bool ok = writeFastPng(png, w, h, px, error);
    if (!ok) display::trace("Cannot write " + png.string() + ": " + error);
    return ok;
}

std::uint64_t SdlHost::framesPresented() const {
    return impl_->frames;
}
std::uint64_t SdlHost::passes() const {
    return impl_->passes;
}
double SdlHost::lastPassMs() const {
    return impl_->lastPassMs;
}
std::uint64_t SdlHost::textureResets() const {
    return impl_->renderer->textureResets();
}
std::size_t SdlHost::textureCount() const {
    return impl_->renderer->textureCount();
}
std::uint64_t SdlHost::imagesDecoded() const {
    return impl_->renderer->images().decodes();
}
std::uint64_t SdlHost::imagesDecodedOnMainThread() const {
    return impl_->renderer->images().decodesOnCall();
}
void SdlHost::waitForDecodes() {
    impl_->renderer->images().settle();
}
std::size_t SdlHost::textureBytes() const {
    return impl_->renderer->textureBytes();
}
void SdlHost::setTextureBudget(std::size_t bytes) {
    impl_->renderer->setTextureBudget(bytes);
}
int SdlHost::windowWidth() const {
    int w = 0, h = 0;
    impl_->windowSize(w, h);
    return w;
}
int SdlHost::windowHeight() const {
    int w = 0, h = 0;
    impl_->windowSize(w, h);
    return h;
}

} // namespace platform::sdl
