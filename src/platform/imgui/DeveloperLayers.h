#pragma once

#include "platform/imgui/ConsoleWindow.h"
#include "platform/imgui/ImGuiLayer.h"
#include "platform/imgui/UiPainter.h"
#include "platform/input/SdlInputBackend.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace Quillon {

class Console;
class IWindowLayer;

// Everything the window front needs besides the 3D renderer: ImGui (drawing the interface and
// the console window) and the SDL input backend. Give the front layers() in that order, ImGui
// first, so a click or key ImGui takes never reaches the game.
struct DeveloperLayers {
    std::unique_ptr<ImGuiLayer> imgui;
    std::unique_ptr<UiPainter> painter;
    std::unique_ptr<ConsoleWindow> console;
    std::unique_ptr<SdlInputBackend> input;

    // Those that exist, ImGui first.
    std::vector<IWindowLayer*> layers() const;
};

// Needs the window's GL context current; `console` must outlive the layers. When ImGui cannot
// start (its backends failed) it logs an error and gives the input backend alone: imgui, painter
// and console stay empty.
DeveloperLayers MakeDeveloperLayers(SDL_Window* window, void* glContext, Console& console);

} // namespace Quillon
