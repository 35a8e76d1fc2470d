#pragma once

#include "platform/app/Application.h"
#include "platform/window/FramePacer.h"
#include "platform/window/IWindowLayer.h"
#include "platform/window/NativeWindow.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Quillon {

class Renderer;

struct WindowFrontOptions {
    WindowOptions window;
    // Draw and swap every frame (a visible window). Off, only frames that take a screenshot draw.
    bool drawEveryFrame = true;
    // Hold frames to the application's target frame rate on the wall clock.
    bool pace = false;
};

// The windowed front: owns the window and the renderer and hooks them into the application's
// loop. At Input (before Input's own hook) it pumps SDL events through the layers, then lets
// each layer begin its frame; at Draw it renders every camera, lets the layers draw over it,
// takes a requested screenshot, swaps and paces.
class WindowFront {
public:
    // Throws std::runtime_error when the window, the GL context or the renderer cannot be made.
    WindowFront(Application& application, const WindowFrontOptions& options);
    ~WindowFront();
    WindowFront(const WindowFront&) = delete;
    WindowFront& operator=(const WindowFront&) = delete;

    // Layers see events in the order added; the first that consumes an event keeps it.
    void AddLayer(IWindowLayer& layer);
    void RemoveLayer(IWindowLayer& layer);

    SDL_Window* sdlWindow() const { return _window->sdlWindow(); }
    void* glContext() const { return _window->glContext(); }
    NativeWindow& window() { return *_window; }
    Renderer& renderer() { return *_renderer; }
    // Draw calls of the last drawn frame.
    int drawCalls() const;
    std::int64_t framesDrawn() const { return _framesDrawn; }

    // The next frame is drawn and written to `path` as a PNG (asked before the frame starts).
    void RequestScreenshot(std::filesystem::path path);
    bool screenshotPending() const { return _screenshotPath.has_value(); }
    // Why the last screenshot failed, if it did.
    const std::optional<std::string>& screenshotError() const { return _screenshotError; }

    // Interactive play: frames of real length until the application quits (the window closed).
    void RunUntilQuit();

private:
    void PumpEvents();
    void DrawFrame();
    void Resize();

    Application& _application;
    WindowFrontOptions _options;
    std::unique_ptr<NativeWindow> _window;
    std::unique_ptr<Renderer> _renderer;
    std::vector<IWindowLayer*> _layers;
    FramePacer _pacer;
    Application::HookId _inputHook = 0;
    Application::HookId _drawHook = 0;
    std::optional<std::filesystem::path> _screenshotPath;
    std::optional<std::string> _screenshotError;
    std::int64_t _framesDrawn = 0;
    bool _drawing = false; // decided when the frame's events are pumped
};

} // namespace Quillon
