/*
 * Checks who gets an input event, ImGui or the game, and how the console window reacts to keys,
 * commands and logged errors. The first test feeds made-up SDL events through one filter, whose
 * answers depend on the presses it saw earlier. The others run a real ImGui context without a
 * backend: a fixture builds the font atlas, draws the window for a frame and counts the resulting
 * vertices. Visibility and colours are then read from that draw data, so no display is needed.
 */
#include "platform/async/Log.h"
#include "platform/console/Console.h"
#include "platform/imgui/ConsoleWindow.h"
#include "platform/imgui/ImGuiFonts.h"
#include "platform/imgui/ImGuiLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

// Value initialization zeroes the whole event, so the fields a test does not set, such as the
// modifiers, read as none.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event TextEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // SDL keeps the text in a fixed array inside the event. The copy is cut to that size and stays
    // terminated.
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event = OfType(type);
    event.button.button = button;
    return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger) {
    SDL_Event event = OfType(type);
    event.tfinger.fingerId = finger;
    return event;
}

// Focus loss is a kind of window event, so both the outer type and the inner one must be set.
SDL_Event FocusLost() {
    SDL_Event event = OfType(SDL_WINDOWEVENT);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// A press decides who owns it, and its moves and release follow that owner wherever the pointer is
// by then. Losing focus drops ownership, since the release may never arrive.
TEST(ImGuiEvents, ImGuiKeepsThePressesItWantsWithTheirMovesAndReleasesAndTheGameKeepsItsOwn) {
    const ImGuiWants none{};
    const ImGuiWants mouse{true, false, false};
    const ImGuiWants typing{false, true, true};
    // `wants` is what ImGui asks for at that moment and `overWindow` whether the pointer is over
    // one of its windows. They can disagree, as on a press or tap with no hover before it, where
    // `overWindow` decides.
    struct Step {
        const char* what;
        SDL_Event event;
        ImGuiWants wants;
        bool overWindow;
        bool consumed;
    };
    // The steps form one story and cannot be reordered. The first press is taken, so its release
    // is taken though ImGui wants nothing by then. The next press goes to the game, so its release
    // does too, though ImGui wants the mouse. Buttons are tracked separately, and fingers by id:
    // 11 belongs to the window and 12 to the game until each lifts.
    const Step steps[] = {
        {"hover over a window", OfType(SDL_MOUSEMOTION), mouse, true, true},
        {"press on it", Button(SDL_MOUSEBUTTONDOWN), mouse, true, true},
        {"its release, wherever", Button(SDL_MOUSEBUTTONUP), none, false, true},
        {"a press on the game", Button(SDL_MOUSEBUTTONDOWN), none, false, false},
        {"dragged over a window", OfType(SDL_MOUSEMOTION), none, true, false},
        {"released there", Button(SDL_MOUSEBUTTONUP), mouse, true, false},
        {"a right press with no hover first", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), none, true,
         true},
        {"the left release is not the right's", Button(SDL_MOUSEBUTTONUP), none, false, false},
        {"the right release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), none, false, true},
        {"a wheel over a window", OfType(SDL_MOUSEWHEEL), mouse, true, true},
        {"a tap on a window", FingerEvent(SDL_FINGERDOWN, 11), none, true, true},
        {"a tap on the game", FingerEvent(SDL_FINGERDOWN, 12), none, false, false},
        {"the window's finger moves", FingerEvent(SDL_FINGERMOTION, 11), none, false, true},
        {"the game's finger moves over it", FingerEvent(SDL_FINGERMOTION, 12), mouse, true, false},
        {"the window's finger lifts", FingerEvent(SDL_FINGERUP, 11), none, false, true},
        {"and moves no more", FingerEvent(SDL_FINGERMOTION, 11), none, false, false},
        {"the game's finger lifts", FingerEvent(SDL_FINGERUP, 12), mouse, true, false},
        {"a key while typing", OfType(SDL_KEYDOWN), typing, false, true},
        {"its character", OfType(SDL_TEXTINPUT), typing, false, true},
        {"a key while not typing", OfType(SDL_KEYDOWN), mouse, true, false},
        {"a key release, always the game's too", OfType(SDL_KEYUP), typing, true, false},
        {"window events", OfType(SDL_WINDOWEVENT), ImGuiWants{true, true, true}, true, false},
        {"a press on a window", Button(SDL_MOUSEBUTTONDOWN), mouse, true, true},
        {"focus goes", FocusLost(), mouse, true, false},
        {"a release after focus came back", Button(SDL_MOUSEBUTTONUP), none, false, false},
        {"a press on a window again", Button(SDL_MOUSEBUTTONDOWN), mouse, true, true},
        {"a press on the game after focus came back", Button(SDL_MOUSEBUTTONDOWN), none, false, false},
        {"its release is the game's", Button(SDL_MOUSEBUTTONUP), none, false, false},
        {"a finger on a window", FingerEvent(SDL_FINGERDOWN, 3), mouse, true, true},
        {"focus goes again", FocusLost(), none, false, false},
        {"the lost finger's up is the game's", FingerEvent(SDL_FINGERUP, 3), none, false, false},
    };
    // One filter for the whole table: a fresh one per step would have no press to match a release
    // with.
    ImGuiEventFilter filter;
    for (const Step& step : steps) {
        EXPECT_EQ(filter.Consumes(step.event, step.wants, step.overWindow), step.consumed) << step.what;
    }
}

// A bare ImGui context (no backend) to draw the window into.
class ConsoleWindows : public ::testing::Test {
protected:
    // Does what a backend would: sets a display size and a frame time, and builds the atlas,
    // without which NewFrame asserts. No ini file name means that no window layout is loaded or
    // saved between runs.
    ConsoleWindows() {
        _context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280.0f, 720.0f);
        io.DeltaTime = 1.0f / 60.0f;
        LoadImGuiFonts(*io.Fonts, 96.0f);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Called for its effect of building the atlas; the pixels and sizes are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        console.Register("Add", [](int a, int b) { return a + b; });
        // Discards log output during the test. The destructor puts the previous sink back for
        // later tests.
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~ConsoleWindows() override {
        Log::SetSink(std::move(previousSink));
        ImGui::DestroyContext(_context);
    }

    // One frame; the number of vertices ImGui drew in windows.
    int Frame(ConsoleWindow& window) {
        // Render closes the frame and produces the draw data, which stays readable until the next
        // NewFrame. Tests can therefore inspect the vertices after this returns.
        ImGui::NewFrame();
        window.Draw();
        ImGui::Render();
        return ImGui::GetDrawData()->TotalVtxCount;
    }

    Console console;
    Log::Sink previousSink;

private:
    ImGuiContext* _context = nullptr;
};

TEST_F(ConsoleWindows, BackquoteTogglesTheWindowAndItsCharacterIsNeverTyped) {
    ConsoleWindow window(console);
    EXPECT_EQ(Frame(window), 0) << "hidden at start";

    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_GRAVE)));
    // The press has already opened the window, so this character would land in its text field if
    // it were not consumed.
    EXPECT_TRUE(window.HandleEvent(TextEvent("`")));
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_GRAVE)));
    EXPECT_TRUE(window.model().visible());
    EXPECT_GT(Frame(window), 0);

    // Other keys and their characters go on to ImGui's text field.
    EXPECT_FALSE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A)));
    EXPECT_FALSE(window.HandleEvent(TextEvent("a")));
    // A held key's repeats do not flicker the window.
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_GRAVE)));
    // The press before it hid the window. The repeat is consumed too but toggles nothing, so the
    // window is still hidden below.
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_GRAVE, 1)));
    EXPECT_FALSE(window.model().visible());
    EXPECT_EQ(Frame(window), 0);
}

TEST_F(ConsoleWindows, ShowOutputErrorsAndTheLastLogErrorsInTheWindow) {
    ConsoleWindow window(console);
    window.model().visible(true);
    // The baseline is the visible window without content, so the later gain comes from the lines
    // and errors and not from the frame around them.
    const int empty = Frame(window);
    window.model().Submit("Add 2 3");
    // Add takes two ints, so this command fails and yields an error line, while the one before it
    // yields a result.
    window.model().Submit("Add x");
    Log::Error("navigation: no mesh");
    const int filled = Frame(window);
    EXPECT_GT(filled, empty) << "the lines and the errors' header are drawn";

    // The red of errors is in the window's vertices.
    const ImU32 red = ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 0.35f, 0.3f, 1.0f));
    bool sawRed = false;
    // Still the data of the `filled` frame, as no new frame has begun since.
    const ImDrawData* data = ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer) {
            sawRed = sawRed || vertex.col == red;
        }
    }
    EXPECT_TRUE(sawRed);
}

} // namespace
} // namespace Quillon
