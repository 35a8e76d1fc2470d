#pragma once

#include "platform/imgui/ImGuiFonts.h"
#include "platform/window/IWindowLayer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct ImGuiContext;

namespace Quillon {

// What ImGui asked for in its last frame.
struct ImGuiWants {
    bool mouse = false;
    bool keyboard = false;
    bool text = false;
};

// Decides which events ImGui keeps from the game. A press ImGui wants, or one over one of its
// windows (a tap comes with no hover before it), is ImGui's, and so are that press's moves and its
// release; a press the game took stays the game's to its release. Key releases always pass.
class ImGuiEventFilter {
public:
    // `overWindow`: the event's point lies on a window ImGui drew last frame.
    bool Consumes(const SDL_Event& event, const ImGuiWants& wants, bool overWindow);

private:
    unsigned _buttons = 0; // mouse buttons pressed on ImGui, a bit each
    std::vector<long long> _fingers;
};

// Dear ImGui on the game's window: its own context with the SDL2 and OpenGL 3 backends, the
// fonts, and the panels drawn every frame over the 3D image. It takes the mouse while ImGui wants
// it and key presses while a text field has focus, so a click on the console does not fire the
// gun; releases always reach the game, which must see the ups of what it saw go down.
class ImGuiLayer final : public IWindowLayer {
public:
    using Panel = std::function<void()>;
    // Sees events before ImGui does; true consumes the event.
    using EventHook = std::function<bool(const SDL_Event&)>;

    // Needs the window's GL context current. `fontPath` as LoadImGuiFonts takes it. Throws
    // std::runtime_error when a backend cannot start.
    ImGuiLayer(SDL_Window* window, void* glContext, const std::string& fontPath = kDefaultFontPath);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool HandleEvent(const SDL_Event& event) override;
    void Draw() override;

    // Panels draw in the order added; adding a name again replaces that panel.
    void AddPanel(std::string name, Panel panel);
    void RemovePanel(const std::string& name);
    void AddEventHook(EventHook hook) { _hooks.push_back(std::move(hook)); }

    // Rebuilt in place when glyphs are requested: hold the reference, not the font pointers.
    const ImGuiFonts& fonts() const { return _fonts; }

private:
    // Fills the atlas again with the glyphs requested so far.
    void LoadFonts();

    ImGuiContext* _context = nullptr;
    std::string _fontPath;
    float _dpi = 0.0f;
    ImGuiFonts _fonts;
    std::size_t _fontsBuiltFor = 0;
    std::vector<std::pair<std::string, Panel>> _panels;
    std::vector<EventHook> _hooks;
    ImGuiEventFilter _filter;
};

} // namespace Quillon
