#include "platform/window/NativeWindow.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Quillon {

namespace {

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

} // namespace

bool NativeWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

NativeWindow::NativeWindow(const WindowOptions& options) : _offscreen(options.offscreen) {
    // A window needs a display server; without one SDL would fall back to a driver that shows
    // nothing. Offscreen is asked for by name.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, _offscreen ? "offscreen" : "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(SdlError("cannot start SDL video"));
    }
    // With a display that does not answer SDL falls back to a driver that shows nothing: a
    // window nobody can see or close is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver != nullptr ? driver : "";
    if (!_offscreen && (driverName == "offscreen" || driverName == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display answered (SDL fell back to its " + driverName +
                                 " video driver)");
    }
    // The GL driver stays loaded for the life of the process, however many windows come and go:
    // unloading it gains nothing, and what it keeps would show as leaks without symbols.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverHeld;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        const std::string message = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        const std::string message = SdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    SDL_GL_MakeCurrent(_window, _context);
    if (options.vsync && !_offscreen) {
        SDL_GL_SetSwapInterval(1); // where it is not supported, the frame pacer alone keeps the rate
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

NativeWindow::~NativeWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 NativeWindow::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

std::string NativeWindow::glRenderer() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "unknown";
}

void NativeWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

} // namespace Quillon
