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
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(ImGuiEvents, TakePressesWhileImGuiWantsThemAndNeverTheReleasesOfKeys) {
    struct Case {
        Uint32 type;
        bool wantsMouse, wantsKeyboard, wantsText;
        bool consumed;
    };
    const Case cases[] = {
        {SDL_MOUSEBUTTONDOWN, true, false, false, true},
        {SDL_MOUSEBUTTONDOWN, false, true, true, false},
        {SDL_MOUSEMOTION, true, false, false, true},
        {SDL_MOUSEWHEEL, true, false, false, true},
        {SDL_MOUSEBUTTONUP, true, false, false, true},
        {SDL_MOUSEBUTTONUP, false, false, false, false},
        {SDL_FINGERDOWN, true, false, false, true},
        {SDL_FINGERDOWN, false, false, false, false},
        {SDL_KEYDOWN, false, true, false, true},
        {SDL_KEYDOWN, true, false, false, false},
        {SDL_KEYUP, true, true, true, false},
        {SDL_TEXTINPUT, false, true, true, true},
        {SDL_TEXTINPUT, false, true, false, false},
        {SDL_WINDOWEVENT, true, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImGuiConsumes(OfType(c.type), c.wantsMouse, c.wantsKeyboard, c.wantsText), c.consumed)
            << "event " << c.type << " mouse " << c.wantsMouse << " keyboard " << c.wantsKeyboard;
    }
}

// A bare ImGui context (no backend) to draw the window into.
class ConsoleWindows : public ::testing::Test {
protected:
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
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        console.Register("Add", [](int a, int b) { return a + b; });
        previousSink = Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~ConsoleWindows() override {
        Log::SetSink(std::move(previousSink));
        ImGui::DestroyContext(_context);
    }

    // One frame; the number of vertices ImGui drew in windows.
    int Frame(ConsoleWindow& window) {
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
    EXPECT_TRUE(window.HandleEvent(TextEvent("`")));
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_GRAVE)));
    EXPECT_TRUE(window.model().visible());
    EXPECT_GT(Frame(window), 0);

    // Other keys and their characters go on to ImGui's text field.
    EXPECT_FALSE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A)));
    EXPECT_FALSE(window.HandleEvent(TextEvent("a")));
    // A held key's repeats do not flicker the window.
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_GRAVE)));
    EXPECT_TRUE(window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_GRAVE, 1)));
    EXPECT_FALSE(window.model().visible());
    EXPECT_EQ(Frame(window), 0);
}

TEST_F(ConsoleWindows, ShowOutputErrorsAndTheLastLogErrorsInTheWindow) {
    ConsoleWindow window(console);
    window.model().visible(true);
    const int empty = Frame(window);
    window.model().Submit("Add 2 3");
    window.model().Submit("Add x");
    Log::Error("navigation: no mesh");
    const int filled = Frame(window);
    EXPECT_GT(filled, empty) << "the lines and the errors' header are drawn";

    // The red of errors is in the window's vertices.
    const ImU32 red = ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 0.35f, 0.3f, 1.0f));
    bool sawRed = false;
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
