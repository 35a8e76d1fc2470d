/*
 * Draws the console over a ConsoleModel and feeds it keys and typed lines. Attach hooks the window
 * into the layer; from then on HandleEvent toggles visibility and Draw builds the whole window
 * anew on each call. The model holds the text, history and visibility, while the window keeps only
 * view state: the line being typed and pending focus and scroll requests. Those requests are flags
 * because they may be raised at a point where they cannot be carried out yet.
 */
#include "platform/imgui/ConsoleWindow.h"

#include "platform/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace Quillon {

namespace {

const ImVec4 kErrorColour{1.0f, 0.35f, 0.3f, 1.0f};
const ImVec4 kWarningColour{1.0f, 0.8f, 0.3f, 1.0f};
const ImVec4 kInputColour{0.6f, 0.8f, 1.0f, 1.0f};

// Edits through the callback data rather than the buffer, so ImGui notices the change and moves
// the cursor to the end of the new line.
void Replace(ImGuiInputTextCallbackData& data, const std::string& line) {
    data.DeleteChars(0, data.BufTextLen);
    data.InsertChars(0, line.c_str());
}

// Runs inside InputText for the Up, Down and Tab keys. The std::string overload handles buffer
// growth itself and passes on the model pointer given to it as user data.
int EditCallback(ImGuiInputTextCallbackData* data) {
    auto& model = *static_cast<ConsoleModel*>(data->UserData);
    const std::string current(data->Buf, static_cast<std::size_t>(data->BufTextLen));
    if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory) {
        Replace(*data,
                data->EventKey == ImGuiKey_UpArrow ? model.HistoryUp(current) : model.HistoryDown(current));
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        Replace(*data, model.Complete(current));
    }
    return 0;
}

} // namespace

// Both callbacks capture this, so the window must stay alive and in place for as long as the layer
// may call them.
void ConsoleWindow::Attach(ImGuiLayer& layer) {
    layer.AddEventHook([this](const SDL_Event& event) { return HandleEvent(event); });
    layer.AddPanel("console", [this] { Draw(); });
}

// Returns true for the events the console claims: the grave key's presses and releases, and the
// text that a toggling press produces.
bool ConsoleWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        // The scancode is the key's position, whatever the layout prints on it. Another key drops
        // the pending swallow, so if the toggle key produced no text, the next typed character is
        // not lost.
        if (event.key.keysym.scancode != SDL_SCANCODE_GRAVE) {
            _swallowText = false;
            return false;
        }
        // A held key sends repeated presses; only the first may toggle, or the console would
        // flicker.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            _model.ToggleVisible();
            _swallowText = true;
        }
        return true;
    }
    if (event.type == SDL_TEXTINPUT && _swallowText) {
        _swallowText = false;
        return true;
    }
    return false;
}

void ConsoleWindow::Draw() {
    if (!_model.visible()) {
        _wasVisible = false;
        return;
    }
    // However it was opened (the key, a flag, a command), the line is ready for typing.
    _focusInput = _focusInput || !_wasVisible;
    _wasVisible = true;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + 10.0f, viewport->WorkPos.y + 10.0f),
                            ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(viewport->WorkSize.x * 0.6f, viewport->WorkSize.y * 0.6f),
                             ImGuiCond_FirstUseEver);
    bool open = true;
    // A collapsed window still needs End. It returns before the input line, so a pending focus
    // request waits until the line is drawn again.
    if (!ImGui::Begin("Console", &open)) {
        ImGui::End();
        _model.visible(open);
        return;
    }

    const std::vector<ConsoleLogLine> errors = _model.lastErrors();
    // The part after ### alone forms the header's ID, so it stays open or closed when the count in
    // the title changes.
    if (!errors.empty() &&
        ImGui::CollapsingHeader(("Last errors (" + std::to_string(errors.size()) + ")###lastErrors").c_str(),
                                ImGuiTreeNodeFlags_DefaultOpen)) {
        for (const ConsoleLogLine& line : errors) {
            ImGui::PushStyleColor(ImGuiCol_Text,
                                  line.level == LogLevel::Error ? kErrorColour : kWarningColour);
            // Passed through "%s" because a percent sign in a log line would otherwise be read as
            // a format.
            ImGui::TextWrapped("%s", line.text.c_str());
            ImGui::PopStyleColor();
        }
        if (ImGui::SmallButton("Clear errors")) {
            _model.ClearLastErrors();
        }
        ImGui::Separator();
    }

    // Height kept free below the output for the hint row and the input row; the negative child
    // height means "all but this much".
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing() * 2.0f;
    ImGui::BeginChild("output", ImVec2(0.0f, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const ConsoleLine& line : _model.output()) {
        const bool coloured = line.kind != ConsoleLineKind::Output;
        if (coloured) {
            ImGui::PushStyleColor(ImGuiCol_Text,
                                  line.kind == ConsoleLineKind::Error ? kErrorColour : kInputColour);
        }
        ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
        if (coloured) {
            ImGui::PopStyleColor();
        }
    }
    // Follow new output unless the reader scrolled up.
    if (_model.output().size() != _shownLines) {
        _shownLines = _model.output().size();
        // The scroll maximum does not include this frame's new lines yet, so a reader who was at
        // the end still counts as there: with a maximum of 200, 199.5 follows and 150 stays.
        _scrollToBottom = _scrollToBottom || ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    }
    if (_scrollToBottom) {
        // Aligns the current position, just below the last line, with the bottom edge, so it must
        // come after the lines and before EndChild.
        ImGui::SetScrollHereY(1.0f);
        _scrollToBottom = false;
    }
    ImGui::EndChild();

    const std::vector<std::string>& candidates = _model.completions();
    std::string shown;
    for (const std::string& candidate : candidates) {
        shown += (shown.empty() ? "" : "  ") + candidate;
    }
    ImGui::TextDisabled("%s", shown.empty() ? "Tab completes, Up/Down walk the history" : shown.c_str());

    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue |
                                      ImGuiInputTextFlags_CallbackHistory |
                                      ImGuiInputTextFlags_CallbackCompletion;
    ImGui::SetNextItemWidth(-1.0f);
    // True only on Enter. The output above is already drawn, so the scroll request takes effect on
    // the next drawn frame, even if the reader had scrolled up.
    if (ImGui::InputText("##line", &_input, flags, EditCallback, &_model)) {
        _model.Submit(_input);
        _input.clear();
        _scrollToBottom = true;
        _focusInput = true;
    }
    ImGui::SetItemDefaultFocus();
    if (_focusInput) {
        // Minus one means the item just submitted, so no other widget may come between the input
        // line and this call. Enter ends editing, hence the new request after each submitted line.
        ImGui::SetKeyboardFocusHere(-1);
        _focusInput = false;
    }
    ImGui::End();
    // Begin sets open to false when the close button is clicked; this hands that to the model.
    _model.visible(open);
}

} // namespace Quillon
