#include "platform/imgui/DeveloperLayers.h"

namespace Quillon {

DeveloperLayers MakeDeveloperLayers(SDL_Window* window, void* glContext, Console& console) {
    DeveloperLayers layers;
    layers.imgui = std::make_unique<ImGuiLayer>(window, glContext);
    layers.painter = std::make_unique<UiPainter>(layers.imgui->fonts().interface);
    layers.console = std::make_unique<ConsoleWindow>(console);
    // The interface first: it goes into the background list, under every window anyway.
    layers.imgui->AddPanel("interface", [painter = layers.painter.get()] { painter->Paint(); });
    layers.console->Attach(*layers.imgui);
    layers.input = std::make_unique<SdlInputBackend>(window);
    return layers;
}

} // namespace Quillon
