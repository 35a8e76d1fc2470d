/*
 * Translates SDL events into calls on Input and Screen. HandleEvent is the entry: mouse points
 * pass through ToScreen, fingers through HandleTouch, which swaps SDL's ids for small slot
 * numbers, and keys and buttons through lookups that drop what has no mapping. Both position
 * conversions rely on the sizes cached by ReadGeometry, so these are read at construction and
 * again when the window's size or display changes. Density is written to Screen, while the screen
 * size is only read from it, as a fallback.
 */
#include "platform/input/SdlInputBackend.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Quillon {

namespace {

// Marks a hole in _fingers. A hole keeps its place so that the fingers after it keep their
// indices.
constexpr std::pair<std::int64_t, std::int64_t> kFreeFinger{-1, -1};

// The lambdas keep the raw window pointer and ask again on each call, so the window must outlive
// the last query. A null window gives size 0 and no density, which the readers treat as unknown.
SdlInputBackend::WindowQueries QueriesOf(SDL_Window* window) {
    SdlInputBackend::WindowQueries queries;
    queries.windowSize = [window] {
        glm::ivec2 size{0};
        if (window != nullptr) {
            SDL_GetWindowSize(window, &size.x, &size.y);
        }
        return size;
    };
    queries.drawableSize = [window] {
        glm::ivec2 size{0};
        if (window != nullptr) {
            SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        }
        return size;
    };
    queries.displayDpi = [window]() -> std::optional<float> {
        const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
        float diagonal = 0.0f;
        if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
            return std::nullopt;
        }
        return diagonal;
    };
    return queries;
}

// Scancodes name the physical key, so a binding stays in the same place on the keyboard whatever
// layout is active.
std::optional<KeyCode> KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: // Android's back button
        return KeyCode::Escape;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::Backquote;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_UP:
        return KeyCode::Up;
    case SDL_SCANCODE_DOWN:
        return KeyCode::Down;
    case SDL_SCANCODE_LEFT:
        return KeyCode::Left;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::Right;
    default:
        return std::nullopt;
    }
}

// Input's button numbers: 0 left, 1 right, 2 middle.
int ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Makes HandleEvent drop the extra buttons, such as the side buttons of a mouse.
        return -1;
    }
}

} // namespace

SdlInputBackend::SdlInputBackend(SDL_Window* window) : SdlInputBackend(QueriesOf(window)) {}

SdlInputBackend::SdlInputBackend(WindowQueries queries) : _queries(std::move(queries)) {
    ReadGeometry();
    ReadDpi();
}

// Leaves both cached sizes at 1 or more on each axis, which the division in ToScreen needs. If
// both queries give 0 on a 1280x720 Screen, both sizes become 1280x720 and the scale is 1. If only
// the window size is missing, it takes the drawable's.
void SdlInputBackend::ReadGeometry() {
    const glm::ivec2 window = _queries.windowSize ? _queries.windowSize() : glm::ivec2(0);
    const glm::ivec2 drawable = _queries.drawableSize ? _queries.drawableSize() : glm::ivec2(0);
    // A window not there yet (or a query that failed) keeps the game's screen size.
    const glm::ivec2 screen{Screen::width(), Screen::height()};
    _drawableSize = glm::vec2(drawable.x > 0 && drawable.y > 0 ? drawable : screen);
    _windowSize = window.x > 0 && window.y > 0 ? glm::vec2(window) : _drawableSize;
}

void SdlInputBackend::ReadDpi() {
    // Gesture thresholds are in inches. A display that gives no density (the offscreen driver)
    // keeps the one Screen has, so screenshot runs play as headless ones do.
    const std::optional<float> dpi = _queries.displayDpi ? _queries.displayDpi() : std::nullopt;
    if (dpi) {
        Screen::SetDpi(*dpi);
    }
}

// Scales to drawable pixels and flips y, as SDL counts from the top. With an 800x600 window and a
// 1600x1200 drawable, (100, 50) becomes (200, 1100): the scale is 2 and (600 - 50) * 2 = 1100.
glm::vec2 SdlInputBackend::ToScreen(glm::vec2 windowPoint) const {
    const glm::vec2 scale = _drawableSize / _windowSize;
    return {windowPoint.x * scale.x, (_windowSize.y - windowPoint.y) * scale.y};
}

// Returns the slot of a finger, or -1 for an unknown one unless allocate is set. The key includes
// the touch device, since two devices could use the same finger id. A new finger takes the lowest
// hole before the list grows: with 0 and 1 held, lifting 0 and touching again gives 0.
int SdlInputBackend::FingerIndex(std::int64_t touchId, std::int64_t fingerId, bool allocate) {
    const std::pair<std::int64_t, std::int64_t> key{touchId, fingerId};
    auto found = std::find(_fingers.begin(), _fingers.end(), key);
    if (found != _fingers.end()) {
        return static_cast<int>(found - _fingers.begin());
    }
    if (!allocate) {
        return -1;
    }
    auto free = std::find(_fingers.begin(), _fingers.end(), kFreeFinger);
    if (free == _fingers.end()) {
        _fingers.push_back(key);
        return static_cast<int>(_fingers.size()) - 1;
    }
    *free = key;
    return static_cast<int>(free - _fingers.begin());
}

void SdlInputBackend::ReleaseFinger(int index) {
    _fingers[static_cast<std::size_t>(index)] = kFreeFinger;
    // Trims holes only from the end, because erasing one in the middle would renumber held
    // fingers. With 0, 1 and 2 held, lifting 1 leaves a hole; lifting 2 then removes both slots
    // and leaves just 0.
    while (!_fingers.empty() && _fingers.back() == kFreeFinger) {
        _fingers.pop_back();
    }
}

void SdlInputBackend::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return; // a touch SDL made from the mouse (phones do by default): the mouse is already a pointer
    }
    const bool down = event.type == SDL_FINGERDOWN;
    const bool up = event.type == SDL_FINGERUP;
    // Only a down may claim a slot. A second down for a finger already held finds its old slot
    // again.
    int index = FingerIndex(finger.touchId, finger.fingerId, down);
    if (index < 0) {
        return; // a finger that went down before we were watching
    }
    // SDL gives finger positions as fractions of the window with y downward, so they scale
    // straight by the drawable and skip ToScreen. On a 720 pixel high drawable, y 0.25 becomes
    // 540.
    const glm::vec2 position{finger.x * _drawableSize.x, (1.0f - finger.y) * _drawableSize.y};
    const TouchPhase phase = down ? TouchPhase::Began : up ? TouchPhase::Ended : TouchPhase::Moved;
    Input::FeedTouch(index, phase, position);
    // The slot is freed only after the Ended phase was fed under its index. From here on the next
    // finger down may take the same number.
    if (up) {
        ReleaseFinger(index);
    }
}

bool SdlInputBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL makes mouse events from touches too; the fingers already are pointers.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::FeedPointerMove(
                ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = ButtonOf(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
            break;
        }
        const glm::vec2 at =
            ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Input::FeedPointerDown(at, button);
        } else {
            Input::FeedPointerUp(at, button);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleTouch(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key makes SDL repeat its down event; dropping the repeats feeds one down for each
        // real press.
        if (event.key.repeat == 0) {
            if (const std::optional<KeyCode> key = KeyOf(event.key.keysym.scancode)) {
                Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            }
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            Input::ReleaseAll();
            // Forgets the slots together with the release, so a later motion or up of a finger
            // that was held is ignored until that finger goes down again.
            _fingers.clear();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            ReadGeometry();
            break;
        // Another display may have a different pixel ratio as well as another density, so both are
        // read again.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            ReadGeometry();
            ReadDpi();
            break;
        default:
            break;
        }
        break;
    case SDL_DISPLAYEVENT:
        ReadDpi();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Input::ReleaseAll();
        _fingers.clear();
        break;
    default:
        break;
    }
    return false; // the game's input watches; later layers still see the event
}

} // namespace Quillon
