/*
 * Drives a window from two hooks in the application's loop. The input hook pumps events and
 * decides whether this frame is drawn; the draw hook acts on that decision, handing the frame from
 * the renderer to the layers, then to an optional screenshot, the swap and the pacer. Layers are
 * held as plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/window/WindowFront.h"

#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

namespace Quillon {

namespace {
// Before Input::BeginFrame (order -1000), so this frame sees the events pumped for it.
constexpr int kPumpOrder = -2000;
} // namespace

WindowFront::WindowFront(Application& application, const WindowFrontOptions& options)
    : _application(application), _options(options), _window(std::make_unique<NativeWindow>(options.window)),
      _pacer(application.targetFrameRate()) {
    // The renderer comes after the window because it needs the window's GL context. Hooks are
    // added last: if an earlier step throws, no hook is left holding a pointer to an object that
    // was never finished.
    _renderer = std::make_unique<Renderer>();
    Resize();
    _inputHook = _application.AddHook(
        LoopPhase::Input, "WindowFront.Events", [this] { PumpEvents(); }, kPumpOrder);
    _drawHook = _application.AddHook(LoopPhase::Draw, "WindowFront.Draw", [this] { DrawFrame(); });
}

WindowFront::~WindowFront() {
    // The hooks capture `this`, so they go before anything they use is torn down.
    _application.RemoveHook(_inputHook);
    _application.RemoveHook(_drawHook);
    _renderer.reset(); // while the context still exists
}

void WindowFront::AddLayer(IWindowLayer& layer) {
    // Adding a layer twice has no effect; otherwise it would get each event and each draw twice.
    if (std::find(_layers.begin(), _layers.end(), &layer) == _layers.end()) {
        _layers.push_back(&layer);
    }
}

void WindowFront::RemoveLayer(IWindowLayer& layer) {
    std::erase(_layers, &layer);
}

int WindowFront::drawCalls() const {
    return _renderer->drawCalls();
}

void WindowFront::RequestScreenshot(std::filesystem::path path) {
    // A newer request replaces one not yet taken, and clears the error of the previous screenshot.
    _screenshotPath = std::move(path);
    _screenshotError.reset();
}

void WindowFront::Resize() {
    const glm::ivec2 size = _window->drawableSize();
    Screen::SetSize(size.x, size.y);
    // Gesture thresholds are in inches; the offscreen driver knows no density and keeps the default.
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window->sdlWindow());
    // A negative index means the display is unknown. The value asked for is the diagonal density.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
}

void WindowFront::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        for (IWindowLayer* layer : _layers) {
            if (layer->HandleEvent(event)) {
                // Leaves only the loop over the layers; the switch below still runs for a consumed
                // event.
                break;
            }
        }
        // The application hears of these whatever the layers did with them.
        switch (event.type) {
        case SDL_QUIT:
            _application.Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                Resize();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _application.NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _application.NotifyFocus(false);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // Layers begin only frames that will be drawn, so every BeginFrame has its Draw (an interface
    // layer must not start a frame it never finishes).
    _drawing = _options.drawEveryFrame || _screenshotPath.has_value();
    if (_drawing) {
        for (IWindowLayer* layer : _layers) {
            layer->BeginFrame();
        }
    }
}

void WindowFront::DrawFrame() {
    if (!_drawing) {
        return;
    }
    // Cleared so that one pump allows at most one drawn frame.
    _drawing = false;
    const int width = Screen::width();
    const int height = Screen::height();
    _renderer->Render(width, height);
    for (IWindowLayer* layer : _layers) {
        layer->Draw();
    }
    // Pixels are read before the swap, since the back buffer's contents are undefined after it,
    // and after the layers have drawn, so the picture includes them.
    if (_screenshotPath) {
        const std::filesystem::path path = *_screenshotPath;
        // Dropped before writing, so a failed screenshot is reported once through the error and
        // not tried again every frame.
        _screenshotPath.reset();
        try {
            WritePng(path, width, height, _renderer->ReadPixels(width, height));
        } catch (const std::exception& error) {
            _screenshotError = error.what();
        }
    }
    _window->Swap();
    ++_framesDrawn;
    if (_options.pace) {
        _pacer.Wait();
    }
}

void WindowFront::RunUntilQuit() {
    // Discards the time since the pacer was built, so that setup work does not count as part of
    // the first frame.
    _pacer.TakeElapsedSeconds();
    while (!_application.isQuitting()) {
        _application.RunFrame(_pacer.TakeElapsedSeconds());
    }
}

} // namespace Quillon
