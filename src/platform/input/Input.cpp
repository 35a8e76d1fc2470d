/*
 * Turns fed pointer, touch and key events into state that stays steady for a whole frame. The Feed
 * methods and ReleaseAll only queue; BeginFrame clears the last frame's edges, ages the touches
 * and replays the queue in order through ApplyEvent. An event that returns false must wait, and it
 * is carried into the next frame with everything behind it. The queries read the resulting state,
 * so BeginFrame has to run once per frame before them. All of it lives in one static InputState.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Quillon {

namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

enum class EventKind { PointerDown, PointerMove, PointerUp, Touch, Key, ReleaseAll };

struct Event {
    EventKind kind;
    glm::vec2 position{0.0f};
    int code = 0; // button, finger or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
};

// held lasts until the opposite change, while down and up mark the frame of the change and are
// cleared by BeginFrame. Apply sets at most one of the two in a frame.
struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::vector<Event> pending;
    std::vector<Event> deferred; // what must wait for the next frame
    glm::vec2 pointer{0.0f};
    std::array<Edge, kButtons> buttons{};
    std::array<Edge, kKeys> keys{};
    std::vector<Touch> touches;
    std::vector<PointerEvent> pointerEvents; // this frame's
    // The finger that also acts as the mouse. Negative means none, so this relies on finger ids
    // being 0 or more.
    int primaryFinger = -1;
    bool multiTouch = true;
};

InputState& TheInput() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

// Index 0 stands for no key: values outside the range map to it, and the callers treat it as never
// pressed.
int KeyIndex(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeys ? index : 0;
}

// A second change of the same button or key within one frame waits for the next frame, so
// both edges are seen.
bool Apply(Edge& edge, bool down) {
    // A repeat of the current state, such as a key's auto-repeat, counts as applied and leaves the
    // edges alone.
    if (edge.held == down) {
        return true;
    }
    if (edge.down || edge.up) {
        return false;
    }
    edge.held = down;
    edge.down = down;
    edge.up = !down;
    return true;
}

Touch* FindTouch(InputState& state, int fingerId) {
    for (Touch& touch : state.touches) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

void Record(InputState& state, int pointerId, PointerEventKind kind, glm::vec2 position) {
    state.pointerEvents.push_back(PointerEvent{pointerId, kind, position});
}

// Every button and touch up; false when one of them must wait for the next frame.
bool ReleasePointers(InputState& state) {
    // Both checks come before any change, so a release that must wait leaves nothing half
    // released.
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        if (state.buttons[i].held && (state.buttons[i].down || state.buttons[i].up)) {
            return false;
        }
    }
    for (const Touch& touch : state.touches) {
        if (touch.phase == TouchPhase::Began) {
            return false; // the touch is seen down for a frame first
        }
    }
    // Read before primaryFinger is reset. When a finger holds the left button, the loop over the
    // touches records that finger's Up, and a mouse Up as well would report one release twice.
    const bool mouseFromTouch = state.primaryFinger >= 0;
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        if (state.buttons[i].held) {
            Apply(state.buttons[i], false);
            if (i == 0 && !mouseFromTouch) {
                Record(state, kMousePointerId, PointerEventKind::Up, state.pointer);
            }
        }
    }
    for (Touch& touch : state.touches) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            touch.phase = TouchPhase::Canceled;
            Record(state, touch.fingerId, PointerEventKind::Up, touch.position);
        }
    }
    state.primaryFinger = -1;
    return true;
}

bool ApplyTouch(InputState& state, const Event& event) {
    Touch* touch = FindTouch(state, event.code);
    if (touch != nullptr && event.phase == TouchPhase::Canceled) {
        // The system took the touch away (a call, a gesture): no finger is trusted to still be down.
        if (touch->phase == TouchPhase::Began) {
            return false;
        }
        touch->position = event.position;
        // Releases every button and touch, not just this finger.
        return ReleasePointers(state);
    }
    const bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (touch == nullptr) {
        // An end for a finger that is not in the list has nothing to finish and is dropped.
        if (ending) {
            return true;
        }
        // With multi-touch off, further fingers are ignored while any touch is listed, even one
        // that ended in this frame.
        if (!state.multiTouch && !state.touches.empty()) {
            return true;
        }
        state.touches.push_back(Touch{event.code, event.position, glm::vec2(0.0f), TouchPhase::Began});
        Record(state, event.code, PointerEventKind::Down, event.position);
        // The first finger becomes the primary one. When it lifts, fingers already down do not
        // take over; the next new finger does.
        if (state.primaryFinger < 0) {
            state.primaryFinger = event.code;
        }
    } else {
        if (touch->phase == TouchPhase::Began && ending) {
            return false; // the touch is seen down for a frame first
        }
        // Adds up over the frame: moves from x = 10 to 14 and then to 20 give a delta of 10, while
        // the phase and position show the last move.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = ending ? event.phase : TouchPhase::Moved;
        Record(state, event.code, ending ? PointerEventKind::Up : PointerEventKind::Move, event.position);
    }
    if (event.code == state.primaryFinger) {
        state.pointer = event.position;
        if (!Apply(state.buttons[0], !ending)) {
            return false;
        }
        if (ending) {
            state.primaryFinger = -1;
        }
    }
    return true;
}

bool ApplyEvent(InputState& state, const Event& event) {
    switch (event.kind) {
    case EventKind::PointerDown:
    case EventKind::PointerUp: {
        // Dropped by returning true, since false would hold up every event behind it.
        if (!ValidButton(event.code)) {
            return true;
        }
        const bool down = event.kind == EventKind::PointerDown;
        if (!Apply(state.buttons[static_cast<std::size_t>(event.code)], down)) {
            return false;
        }
        state.pointer = event.position;
        // Only the left button makes mouse pointer events, and not while a primary finger is down,
        // because touches are recorded under their own finger ids.
        if (event.code == 0 && state.primaryFinger < 0) {
            Record(state, kMousePointerId, down ? PointerEventKind::Down : PointerEventKind::Up,
                   event.position);
        }
        return true;
    }
    case EventKind::PointerMove:
        state.pointer = event.position;
        if (state.primaryFinger < 0) {
            Record(state, kMousePointerId, PointerEventKind::Move, event.position);
        }
        return true;
    case EventKind::Touch:
        return ApplyTouch(state, event);
    case EventKind::Key:
        // The code can index directly, as FeedKey queues only valid key indices.
        return Apply(state.keys[static_cast<std::size_t>(event.code)], event.down);
    case EventKind::ReleaseAll:
        // Checked before anything changes, so a release that must wait is applied whole next frame.
        for (const Edge& key : state.keys) {
            if (key.held && (key.down || key.up)) {
                return false;
            }
        }
        // Runs after the key check and before any key changes, because it can itself ask to wait.
        if (!ReleasePointers(state)) {
            return false;
        }
        for (Edge& key : state.keys) {
            if (key.held) {
                Apply(key, false);
            }
        }
        return true;
    }
    return true;
}

} // namespace

glm::vec3 Input::mousePosition() {
    const glm::vec2 pointer = TheInput().pointer;
    return {pointer.x, pointer.y, 0.0f};
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && TheInput().buttons[static_cast<std::size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && TheInput().buttons[static_cast<std::size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && TheInput().buttons[static_cast<std::size_t>(button)].up;
}

int Input::touchCount() {
    return static_cast<int>(TheInput().touches.size());
}

// Returns a copy. Touches that ended in this frame are still listed, and removing them next frame
// shifts the indices, so follow a finger by its fingerId.
Touch Input::GetTouch(int index) {
    const auto& touches = TheInput().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " of " +
                                std::to_string(touches.size()) + " touches");
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() {
    return TheInput().multiTouch;
}

// Turning it off leaves fingers already down in place and only keeps new ones from joining.
void Input::multiTouchEnabled(bool enabled) {
    TheInput().multiTouch = enabled;
}

bool Input::GetKey(KeyCode key) {
    const int index = KeyIndex(key);
    return index != 0 && TheInput().keys[static_cast<std::size_t>(index)].held;
}

bool Input::GetKeyDown(KeyCode key) {
    const int index = KeyIndex(key);
    return index != 0 && TheInput().keys[static_cast<std::size_t>(index)].down;
}

bool Input::GetKeyUp(KeyCode key) {
    const int index = KeyIndex(key);
    return index != 0 && TheInput().keys[static_cast<std::size_t>(index)].up;
}

// The list is emptied and refilled by BeginFrame, so copy what must outlast the frame.
const std::vector<PointerEvent>& Input::pointerEvents() {
    return TheInput().pointerEvents;
}

void Input::FeedPointerDown(glm::vec2 position, int button) {
    TheInput().pending.push_back(Event{EventKind::PointerDown, position, button});
}

void Input::FeedPointerMove(glm::vec2 position) {
    TheInput().pending.push_back(Event{EventKind::PointerMove, position});
}

void Input::FeedPointerUp(glm::vec2 position, int button) {
    TheInput().pending.push_back(Event{EventKind::PointerUp, position, button});
}

void Input::FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    TheInput().pending.push_back(Event{EventKind::Touch, position, fingerId, phase});
}

void Input::FeedKey(KeyCode key, bool down) {
    const int index = KeyIndex(key);
    if (index != 0) {
        TheInput().pending.push_back(Event{EventKind::Key, glm::vec2(0.0f), index, TouchPhase::Began, down});
    }
}

// Queued like any other event, so input fed earlier is applied first and the releases show up as
// normal up edges.
void Input::ReleaseAll() {
    TheInput().pending.push_back(Event{EventKind::ReleaseAll});
}

void Input::BeginFrame() {
    InputState& state = TheInput();
    state.pointerEvents.clear();
    // Cleared before the replay, which is what lets a waiting change through. For a key pressed
    // and released between two frames, the first frame shows down, and the next clears it and
    // shows up.
    for (Edge& edge : state.buttons) {
        edge.down = edge.up = false;
    }
    for (Edge& edge : state.keys) {
        edge.down = edge.up = false;
    }
    // Touches that ended last frame are gone; the others stand still until moved.
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Must follow the removal above, or ended touches would come back to life as stationary ones.
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }

    std::vector<Event> events;
    // Waiting events are older than the pending ones, so they go first.
    events.swap(state.deferred);
    events.insert(events.end(), state.pending.begin(), state.pending.end());
    state.pending.clear();
    std::size_t applied = 0;
    while (applied < events.size() && ApplyEvent(state, events[applied])) {
        ++applied;
    }
    // Keep input order: once one event waits, everything after it waits too.
    state.deferred.assign(events.begin() + static_cast<std::ptrdiff_t>(applied), events.end());
}

// Forgets everything at once, queued events included, and turns multi-touch back on. Unlike
// ReleaseAll it produces no up edges and no pointer Up events.
void Input::Reset() {
    TheInput() = InputState{};
}

} // namespace Quillon
