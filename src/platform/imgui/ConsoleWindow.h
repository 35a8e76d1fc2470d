#pragma once

#include "platform/console/ConsoleModel.h"

#include <string>

union SDL_Event;

namespace Quillon {

class Console;
class ImGuiLayer;

// The developer console as an ImGui window: the output (errors in red), the line being typed with
// history on Up/Down and completion on Tab, the candidates, and the log's last errors. Backquote
// shows and hides it, even while its text field has the keyboard.
class ConsoleWindow {
public:
    explicit ConsoleWindow(Console& console) : _model(console) {}

    // Watches the layer's events for the toggle key and draws as one of its panels.
    void Attach(ImGuiLayer& layer);

    // The toggle key; true when the event belongs to it (the key and the character it types).
    bool HandleEvent(const SDL_Event& event);
    // Between ImGui's NewFrame and Render.
    void Draw();

    ConsoleModel& model() { return _model; }
    std::string& inputLine() { return _input; }

private:
    ConsoleModel _model;
    std::string _input;
    bool _focusInput = false;
    bool _wasVisible = false;
    bool _scrollToBottom = false;
    bool _swallowText = false; // the character of the toggle key is not typed
    std::size_t _shownLines = 0;
};

} // namespace Quillon
