/*
 * Drives a window front with events pushed into the SDL queue and checks what reaches its layers,
 * the application and the screen. Recording layers write their calls into a journal owned by the
 * test, so the order across layers can be compared as one list. Events are pushed first and take
 * effect when the next application frame runs. A derived fixture switches off drawing every frame
 * to check that a screenshot request alone causes a draw.
 */
#include "platform/input/Screen.h"
#include "platform/window/WindowFront.h"
#include "support/SceneTestWorld.h"
#include "support/TempDirectory.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// Writes down what the front hands it; consumes the events it is told to.
class RecordingLayer final : public IWindowLayer {
public:
    // The journal is held by reference and must outlive the layer. Leaving consumes at 0 makes a
    // layer that lets all events pass.
    RecordingLayer(std::string name, std::vector<std::string>& journal, Uint32 consumes = 0)
        : _name(std::move(name)), _journal(journal), _consumes(consumes) {}

    bool HandleEvent(const SDL_Event& event) override {
        // Only user events are written down, so window events that SDL queues on its own do not
        // disturb the expected journal.
        if (event.type == SDL_USEREVENT) {
            _journal.push_back(_name + " event " + std::to_string(event.user.code));
        }
        return _consumes != 0 && event.type == _consumes;
    }
    void BeginFrame() override { _journal.push_back(_name + " begin"); }
    void Draw() override { _journal.push_back(_name + " draw"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    Uint32 _consumes;
};

class WindowFrontEvents : public ::testing::Test {
protected:
    // A hook for derived fixtures. SetUp reads it after construction is complete, so the override
    // is the one that is called.
    virtual bool DrawEveryFrame() const { return true; }

    void SetUp() override {
        WindowFrontOptions options;
        options.window.offscreen = true;
        options.window.width = 200;
        options.window.height = 100;
        options.drawEveryFrame = DrawEveryFrame();
        try {
            front = std::make_unique<WindowFront>(world.app(), options);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << error.what();
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // what opening the window queued
    }
    void TearDown() override {
        // The front goes before the world whose application it was given, and the global screen
        // size is reset for the next test.
        front.reset();
        Screen::Reset();
    }
    // SDL copies the event into its queue, so a local variable is enough. The code tells pushed
    // events apart in the journal.
    static void PushUser(int code) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        SDL_PushEvent(&event);
    }
    static void PushWindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        SDL_PushEvent(&event);
    }

    Testing::SceneTestWorld world;
    std::unique_ptr<WindowFront> front;
};

TEST_F(WindowFrontEvents, LayersSeeEventsInOrderUntilOneConsumesItThenBeginAndDrawEachFrame) {
    std::vector<std::string> journal;
    RecordingLayer console("console", journal, SDL_USEREVENT);
    RecordingLayer input("input", journal);
    front->AddLayer(input);
    front->AddLayer(console); // added after: sees events after input
    front->AddLayer(input);   // once only

    PushUser(1);
    world.RunFrame();
    // The input layer comes first and consumes nothing, so both layers see the event. Begin runs
    // for all layers before the first draw, and the repeated AddLayer leaves no second entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"input event 1", "console event 1", "input begin",
                                                 "console begin", "input draw", "console draw"}));

    journal.clear();
    // Removing and adding again moves the layer to the end of the order.
    front->RemoveLayer(input);
    front->AddLayer(input); // now after the console, which consumes user events
    PushUser(2);
    world.RunFrame();
    // Consuming stops the event from reaching the input layer, but that layer still begins and
    // draws.
    EXPECT_EQ(journal, (std::vector<std::string>{"console event 2", "console begin", "input begin",
                                                 "console draw", "input draw"}));
}

// Offscreen for a screenshot only that frame is drawn; layers begin exactly the frames they draw.
class ScreenshotOnlyFront : public WindowFrontEvents {
protected:
    bool DrawEveryFrame() const override { return false; }
};

TEST_F(ScreenshotOnlyFront, DrawsOnlyTheScreenshotFrameAndLayersBeginOnlyWhatIsDrawn) {
    std::vector<std::string> journal;
    RecordingLayer layer("ui", journal);
    front->AddLayer(layer);

    // Without a request no frame is drawn, and the layers get no begin call either.
    world.RunFrames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(front->framesDrawn(), 0);

    Testing::TempDirectory folder;
    front->RequestScreenshot(folder.path() / "shot.png");
    // Two frames run but one is drawn: the first serves the request and clears it, so the second
    // has nothing to draw.
    world.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"ui begin", "ui draw"}));
    EXPECT_EQ(front->framesDrawn(), 1);
    EXPECT_FALSE(front->screenshotPending());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "shot.png"));
}

TEST_F(WindowFrontEvents, QuitFocusAndResizeReachTheApplicationAndTheScreen) {
    // The screen takes its size from the window options as soon as the front exists, before a
    // frame has run.
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    world.RunFrame();
    EXPECT_FALSE(world.app().isFocused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    world.RunFrame();
    EXPECT_TRUE(world.app().isFocused());

    // Resizes the real window instead of pushing an event, so the path from SDL's own notification
    // to Screen is covered too.
    SDL_SetWindowSize(front->sdlWindow(), 320, 240);
    world.RunFrame();
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 240);

    // Checked before the push to show that the focus and resize events did not ask the application
    // to quit.
    EXPECT_FALSE(world.app().isQuitting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world.RunFrame();
    EXPECT_TRUE(world.app().isQuitting());
}

} // namespace
} // namespace Quillon
