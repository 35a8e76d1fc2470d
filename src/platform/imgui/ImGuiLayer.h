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

// Dear ImGui on the game's window: its own context with the SDL2 and OpenGL 3 backends, the
// fonts, and the panels drawn every frame over the 3D image. It takes the mouse while ImGui wants
// it and key presses while a text field has focus, so a click on the console does not fire the
// gun; releases always reach the game, which must see the ups of what it saw go down.
class ImGuiLayer final : public IWindowLayer {
public:
    using Panel = std::function<void()>;
    // Sees events before ImGui does; true consumes the event.
    using EventHook = std::function<bool(const SDL_Event&)>;

    // Needs the window's GL context current. `fontPath` as LoadImGuiFonts takes it.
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

    const ImGuiFonts& fonts() const { return _fonts; }

private:
    ImGuiContext* _context = nullptr;
    ImGuiFonts _fonts;
    std::vector<std::pair<std::string, Panel>> _panels;
    std::vector<EventHook> _hooks;
};

// Whether ImGui keeps `event` from the game, given what it asked for in its last frame.
bool ImGuiConsumes(const SDL_Event& event, bool wantsMouse, bool wantsKeyboard, bool wantsText);

} // namespace Quillon
