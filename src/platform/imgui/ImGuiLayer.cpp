/*
 * Hosts one ImGui context on an SDL window and decides which events the game still sees. An event
 * passes the hooks, then ImGui's SDL backend, then the filter, which weighs the wants ImGui
 * reported against who owns the press. Draw first rebuilds the font atlas if more glyphs were
 * requested, then runs the panels between NewFrame and Render. ImGui works on one global current
 * context, so event handling, drawing and teardown each select this layer's own before calling it.
 */
#include "platform/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Quillon {

namespace {

// Empty for a null window, a failed query or a non-positive answer; the constructor turns that
// into 0, which DeveloperFontPixels treats as 96 dpi.
std::optional<float> WindowDpi(SDL_Window* window) {
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    float diagonal = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
        return std::nullopt;
    }
    return diagonal;
}

// Whether a display point lies on a window ImGui drew in its last frame.
bool OverAnyWindow(ImVec2 point) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiWindow* window : g.Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoInputs) != 0) {
            continue;
        }
        // The right and bottom edges are outside: a window at x 100, 50 wide, holds 100 up to but
        // not including 150.
        if (point.x >= window->Pos.x && point.y >= window->Pos.y &&
            point.x < window->Pos.x + window->Size.x && point.y < window->Pos.y + window->Size.y) {
            return true;
        }
    }
    return false;
}

} // namespace

// A press records its owner in _buttons or _fingers, and the release reads that record instead of
// the current wants, so a drag that ends off the window still finishes where it began.
bool ImGuiEventFilter::Consumes(const SDL_Event& event, const ImGuiWants& wants, bool overWindow) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return wants.mouse;
    case SDL_MOUSEBUTTONDOWN: {
        // Decided afresh on every press, so a release lost while the window was away is forgotten.
        const bool consumed = wants.mouse || overWindow;
        // Button 1 gets the bit value 2. Shifting by 32 or more would be undefined, so such
        // buttons get no bit.
        const unsigned bit = event.button.button < 32 ? 1u << event.button.button : 0u;
        _buttons = consumed ? _buttons | bit : _buttons & ~bit;
        return consumed;
    }
    case SDL_MOUSEBUTTONUP: {
        const unsigned bit = event.button.button < 32 ? 1u << event.button.button : 0u;
        const bool consumed = (_buttons & bit) != 0;
        _buttons &= ~bit;
        return consumed;
    }
    case SDL_FINGERDOWN:
        // Drops an id left by a touch whose release was lost, so a reused id does not inherit the
        // old owner.
        std::erase(_fingers, event.tfinger.fingerId);
        if (wants.mouse || overWindow) {
            _fingers.push_back(event.tfinger.fingerId);
            return true;
        }
        return false;
    case SDL_FINGERMOTION:
        return std::find(_fingers.begin(), _fingers.end(), event.tfinger.fingerId) != _fingers.end();
    case SDL_FINGERUP:
        return std::erase(_fingers, event.tfinger.fingerId) > 0;
    case SDL_KEYDOWN:
        return wants.keyboard;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return wants.text;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _buttons = 0; // the game releases everything too
            _fingers.clear();
        }
        return false;
    default:
        return false; // key ups, display events: everyone needs them
    }
}

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext, const std::string& fontPath)
    : _fontPath(fontPath) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini beside the binary; the game keeps no window layout
    const float dpi = WindowDpi(window).value_or(0.0f);
    _dpi = dpi;
    LoadFonts();
    ImGui::StyleColorsDark();
    // Padding grows with the text: at 192 dpi the font is 30 pixels against 15 at 96, so sizes
    // double.
    ImGui::GetStyle().ScaleAllSizes(DeveloperFontPixels(dpi) / DeveloperFontPixels(96.0f));
    // The destructor does not run when a constructor throws, so each failure undoes by hand what
    // has started so far.
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        ImGui::DestroyContext(_context);
        throw std::runtime_error("imgui: the SDL backend did not start");
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(_context);
        throw std::runtime_error("imgui: the OpenGL 3 backend did not start");
    }
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

bool ImGuiLayer::HandleEvent(const SDL_Event& event) {
    // The first hook to return true ends the matter: later hooks, ImGui and the filter do not see
    // the event.
    for (const EventHook& hook : _hooks) {
        if (hook(event)) {
            return true;
        }
    }
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    bool overWindow = false;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        overWindow =
            OverAnyWindow(ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
    } else if (event.type == SDL_FINGERDOWN) {
        // SDL gives touch positions as fractions of the window: 0.5 on a display 1280 wide is x
        // 640.
        overWindow =
            OverAnyWindow(ImVec2(event.tfinger.x * io.DisplaySize.x, event.tfinger.y * io.DisplaySize.y));
    }
    return _filter.Consumes(event, ImGuiWants{io.WantCaptureMouse, io.WantCaptureKeyboard, io.WantTextInput},
                            overWindow);
}

void ImGuiLayer::LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const std::vector<char32_t>& requested = TextMetrics::requestedGlyphs();
    _fonts = LoadImGuiFonts(*io.Fonts, _dpi, _fontPath, kFallbackFontPath, requested);
    _fontsBuiltFor = requested.size();
    // Clearing the atlas freed the old fonts, so the default must be pointed at the new one.
    io.FontDefault = _fonts.developer;
}

void ImGuiLayer::Draw() {
    ImGui::SetCurrentContext(_context);
    if (TextMetrics::requestedGlyphs().size() != _fontsBuiltFor) {
        // New letters to carry: a new atlas, uploaded by the backend's next frame.
        LoadFonts();
        // Frees the old font texture with the other GL objects; the NewFrame call below finds them
        // gone and creates them from the new atlas.
        ImGui_ImplOpenGL3_DestroyDeviceObjects();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A panel must not add or remove panels while it runs, since that could invalidate this loop.
    for (const auto& [name, panel] : _panels) {
        panel();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiLayer::AddPanel(std::string name, Panel panel) {
    auto found =
        std::find_if(_panels.begin(), _panels.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != _panels.end()) {
        // A replaced panel keeps its place in the drawing order.
        found->second = std::move(panel);
    } else {
        _panels.emplace_back(std::move(name), std::move(panel));
    }
}

void ImGuiLayer::RemovePanel(const std::string& name) {
    std::erase_if(_panels, [&](const auto& entry) { return entry.first == name; });
}

} // namespace Quillon
