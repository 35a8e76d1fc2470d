#include "platform/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <optional>

namespace Quillon {

namespace {

std::optional<float> WindowDpi(SDL_Window* window) {
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    float diagonal = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
        return std::nullopt;
    }
    return diagonal;
}

} // namespace

bool ImGuiConsumes(const SDL_Event& event, bool wantsMouse, bool wantsKeyboard, bool wantsText) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        return wantsMouse;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
        // ImGui still wants the mouse while a press it took is held, so its own release stays
        // with it; the release of a press the game took goes to the game.
        return wantsMouse;
    case SDL_KEYDOWN:
        return wantsKeyboard;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return wantsText;
    default:
        return false; // key ups, window and display events: everyone needs them
    }
}

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext, const std::string& fontPath) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini beside the binary; the game keeps no window layout
    const float dpi = WindowDpi(window).value_or(0.0f);
    _fonts = LoadImGuiFonts(*io.Fonts, dpi, fontPath);
    io.FontDefault = _fonts.developer;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(DeveloperFontPixels(dpi) / DeveloperFontPixels(96.0f));
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

bool ImGuiLayer::HandleEvent(const SDL_Event& event) {
    for (const EventHook& hook : _hooks) {
        if (hook(event)) {
            return true;
        }
    }
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return ImGuiConsumes(event, io.WantCaptureMouse, io.WantCaptureKeyboard, io.WantTextInput);
}

void ImGuiLayer::Draw() {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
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
        found->second = std::move(panel);
    } else {
        _panels.emplace_back(std::move(name), std::move(panel));
    }
}

void ImGuiLayer::RemovePanel(const std::string& name) {
    std::erase_if(_panels, [&](const auto& entry) { return entry.first == name; });
}

} // namespace Quillon
