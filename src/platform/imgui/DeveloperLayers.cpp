#include "platform/imgui/DeveloperLayers.h"

#include "platform/async/Log.h"

#include <stdexcept>

namespace Quillon {

std::vector<IWindowLayer*> DeveloperLayers::layers() const {
    std::vector<IWindowLayer*> result;
    if (imgui) {
        result.push_back(imgui.get());
    }
    if (input) {
        result.push_back(input.get());
    }
    return result;
}

DeveloperLayers MakeDeveloperLayers(SDL_Window* window, void* glContext, Console& console) {
    DeveloperLayers layers;
    try {
        layers.imgui = std::make_unique<ImGuiLayer>(window, glContext);
    } catch (const std::runtime_error& error) {
        // The game still plays, with input, without the interface's drawing and the console window.
        Log::Error(std::string(error.what()) + "; no interface drawing or console window");
    }
    if (layers.imgui) {
        layers.painter = std::make_unique<UiPainter>(&layers.imgui->fonts());
        layers.console = std::make_unique<ConsoleWindow>(console);
        // The interface first: it goes into the background list, under every window anyway.
        layers.imgui->AddPanel("interface", [painter = layers.painter.get()] { painter->Paint(); });
        layers.console->Attach(*layers.imgui);
    }
    layers.input = std::make_unique<SdlInputBackend>(window);
    return layers;
}

} // namespace Quillon
