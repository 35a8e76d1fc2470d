/*
 * Feeds hand-built SDL events to SdlInputBackend and reads the outcome from the static Input and
 * Screen. Mouse, finger and key changes show up after Input::BeginFrame, while a display change
 * reaches Screen at once. The backend learns window size, drawable size and density through
 * callbacks that read the fixture's fields, so a test changes a field first and then sends the
 * window event that announces it. Positions go from window points, y down, to drawable pixels, y
 * up.
 */
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/SdlInputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

namespace Quillon {
namespace {

// Events built by hand: no video subsystem is needed to translate them.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    // The default of 0 differs from SDL_TOUCH_MOUSEID, so the event passes for a real mouse; tests
    // pass that id to imitate a mouse event that SDL made from a finger.
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window, 0 to 1, not in points as for the
    // mouse.
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    // Only the scancode is filled in, so these tests rely on the backend mapping keys by scancode
    // and not by the layout-dependent sym.
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The event carries no new size or density; the backend has to get those from its queries.
    event.window.event = what;
    return event;
}

class SdlInput : public ::testing::Test {
protected:
    SdlInput() {
        Input::Reset();
        Screen::Reset();
    }
    ~SdlInput() override {
        Input::Reset();
        Screen::Reset();
    }

    // A window of 640x360 points whose drawable is twice as large, on a 220 dpi display.
    SdlInputBackend MakeBackend() {
        SdlInputBackend::WindowQueries queries;
        // The callbacks capture the fixture and read its fields when called, so later changes to
        // windowSize and dpi are seen. A backend must therefore not outlive the fixture.
        queries.windowSize = [this] { return windowSize; };
        queries.drawableSize = [this] { return windowSize * 2; };
        queries.displayDpi = [this] { return dpi; };
        return SdlInputBackend(queries);
    }

    glm::ivec2 windowSize{640, 360};
    // An empty value stands for a display that does not know its density.
    std::optional<float> dpi = 220.0f;
};

TEST_F(SdlInput, TheMouseIsThePrimaryPointerInDrawablePixelsFromTheBottomLeft) {
    SdlInputBackend backend = MakeBackend();
    struct Case {
        SDL_Event event;
        bool held;
        glm::vec3 position;
    };
    // The rows run in order on one backend, so held carries over: the motion in the third row is
    // still a drag because the second row pressed the button. Positions are doubled and flipped
    // against the drawable height of 720, so (100, 300) becomes (200, 720 - 600) = (200, 120).
    const Case cases[] = {
        {MouseMotion(0, 0), false, {0, 720, 0}}, // top left of the window
        {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), true, {200, 120, 0}},
        {MouseMotion(640, 360), true, {1280, 0, 0}}, // bottom right
        {MouseButton(SDL_MOUSEBUTTONUP, 320, 180), false, {640, 360, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(backend.HandleEvent(c.event)) << "the input backend never hides events";
        Input::BeginFrame();
        EXPECT_EQ(Input::GetMouseButton(0), c.held);
        EXPECT_EQ(Input::mousePosition(), c.position);
    }

    // The right button is button 1; the left one stays as it was.
    backend.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // After the window is resized, positions follow the new size.
    windowSize = {1000, 500};
    // The field is already changed when the event arrives, so the drawable is now 2000x1000 and y
    // 100 becomes 1000 - 200 = 800.
    backend.HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    backend.HandleEvent(MouseMotion(0, 100));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(0, 800, 0));
}

TEST_F(SdlInput, FingersAreTouchesWithSmallIdsAndWhatSdlSynthesisesBetweenMouseAndTouchIsIgnored) {
    SdlInputBackend backend = MakeBackend();
    // Each finger brings the mouse events SDL synthesises from it; they must not make a second pointer.
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    // (160, 90) is the same point as the finger's 0.25 of 640x360, as it would be in an event that
    // SDL derives from the touch.
    backend.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 160, 90, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 9002, 1.0f, 1.0f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 * 1280 = 320 across, and 720 - 0.25 * 720 = 540 up. SDL's finger id 9001 is replaced by
    // 0, the lowest free id.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(320, 540)) << "scaled to the drawable, y flipped";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(1280, 0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(320, 540, 0)) << "the first finger is the pointer";

    backend.HandleEvent(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    backend.HandleEvent(MouseMotion(320, 180, SDL_TOUCH_MOUSEID));
    backend.HandleEvent(Finger(SDL_FINGERUP, 9002, 1.0f, 1.0f));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(640, 360));
    // The lifted finger is still listed for the frame that reports its end; its id 1 can be reused
    // from the next frame on.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(640, 360, 0));

    // A new finger takes the freed id; a finger never seen going down is ignored.
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 9003, 0.0f, 0.0f));
    backend.HandleEvent(Finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f));
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 0, 0.9f, 0.9f, SDL_MOUSE_TOUCHID)); // made from the mouse
    backend.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    // Two touches remain from four candidates: 9001, still held, and 9003, which now has id 1.
    // Neither 4242 nor the finger made from the mouse may add one.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the synthesised up did not release the first finger";
}

TEST_F(SdlInput, KeysTheGameKnowsAreFedAndTheBackButtonIsEscape) {
    SdlInputBackend backend = MakeBackend();
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},   {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_GRAVE, KeyCode::Backquote}, {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space},     {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_TAB, KeyCode::Tab},         {SDL_SCANCODE_UP, KeyCode::Up},
        {SDL_SCANCODE_DOWN, KeyCode::Down},       {SDL_SCANCODE_LEFT, KeyCode::Left},
        {SDL_SCANCODE_RIGHT, KeyCode::Right},
    };
    // Each key is released before the next row. Two rows map to Escape, and without the release
    // between them the second would not give a fresh down edge.
    for (const Case& c : cases) {
        backend.HandleEvent(Key(SDL_KEYDOWN, c.scancode));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.scancode);
        backend.HandleEvent(Key(SDL_KEYUP, c.scancode));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.scancode);
    }

    // Auto-repeat is not a new press; an unknown key changes nothing.
    backend.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Input::BeginFrame();
    backend.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_SPACE));
    // The repeat follows the release within one frame, so if it were taken for a press, Space
    // would end up held again.
    backend.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
    backend.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F7));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // One more frame gives a change that was held back the time to show before the key is checked.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Going through all codes from 1 up to Count shows that F7 was not mapped onto some other key.
    for (int key = 1; key < static_cast<int>(KeyCode::Count); ++key) {
        EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(key))) << key;
    }
}

TEST_F(SdlInput, LosingFocusReleasesEverythingHeld) {
    SdlInputBackend backend = MakeBackend();
    backend.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    backend.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Input::BeginFrame();
    // A single focus event has to end all three kinds of input at once; the button and key report
    // up edges, while the touch is cancelled, not ended.
    backend.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    // The finger's later events (its up arrives after focus returns) start from a clean slate.
    backend.HandleEvent(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f));
    Input::BeginFrame();
    // The late up for finger 5 adds no touch, and its id 0 is free again for finger 6.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlInput, TheDisplayDensityReachesTheScreenAtStartAndOnADisplayChangeWhenTheDisplayKnowsIt) {
    SdlInputBackend backend = MakeBackend();
    // No event has been sent yet, so the density must have been read while the backend was being
    // built.
    EXPECT_EQ(Screen::dpi(), 220.0f);
    dpi = 96.0f;
    backend.HandleEvent(WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED));
    EXPECT_EQ(Screen::dpi(), 96.0f);
    // With no density to report, the change event must leave the 96 already in Screen alone.
    dpi.reset();
    backend.HandleEvent(WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED));
    EXPECT_EQ(Screen::dpi(), 96.0f) << "a display without a density keeps the last one";

    Screen::Reset();
    // Built after the reset and with dpi still empty, this backend must leave Screen at its
    // headless default.
    SdlInputBackend offscreen = MakeBackend();
    EXPECT_EQ(Screen::dpi(), Screen::kHeadlessDpi) << "offscreen plays as headless does";
}

} // namespace
} // namespace Quillon
