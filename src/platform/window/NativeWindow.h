#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Quillon {

struct WindowOptions {
    std::string title = "Quillon";
    int width = 1280;
    int height = 720;
    // SDL's offscreen driver (EGL, software GL): pixels without any display, for screenshots.
    bool offscreen = false;
    bool vsync = true;
};

// An SDL window with an OpenGL 3.3 core context, current on the creating thread. Resizable.
class NativeWindow {
public:
    // Throws std::runtime_error saying what failed (video driver, window, GL context).
    explicit NativeWindow(const WindowOptions& options);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    SDL_Window* sdlWindow() const { return _window; }
    void* glContext() const { return _context; }
    bool offscreen() const { return _offscreen; }
    // The drawable area in pixels (differs from the window size on high-density screens).
    glm::ivec2 drawableSize() const;
    // The GL renderer's name, for the log ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string glRenderer() const;
    void Swap();

    // True when a display server is there to open a window on.
    static bool DisplayAvailable();

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
};

} // namespace Quillon
