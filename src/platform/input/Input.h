#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f}; // pixels, origin bottom left
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One change of a pointer as this frame applied it, for the interface's event dispatch. The mouse
// (button 0) is pointer -1; a finger is its finger id.
enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
    int pointerId = -1;
    PointerEventKind kind = PointerEventKind::Move;
    glm::vec2 position{0.0f};
};

inline constexpr int kMousePointerId = -1;

enum class KeyCode : std::uint8_t {
    None,
    Escape,
    Backquote,
    Return,
    Space,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Count
};

// What the player does with the pointer, touches and keys, as seen by this frame. Fronts (the SDL
// window, the harness, the autoplay bot, tests) feed events at any time; BeginFrame, at the start
// of every frame, turns what was fed since the last frame into this frame's state, so "down" and
// "up" each last exactly one frame and a press and release fed in one frame are still both seen.
class Input {
public:
    Input() = delete;

    // --- reading (the game) ---
    // The primary pointer (the mouse, or the first finger): pixels, origin bottom left, z 0.
    static glm::vec3 mousePosition();
    // Button 0 is the primary pointer.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool enabled);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The pointer downs, moves and ups this frame applied, in input order. A release of everything
    // (focus loss, a cancelled touch) shows as an up of every pointer that was down.
    static const std::vector<PointerEvent>& pointerEvents();

    // --- feeding (fronts) ---
    static void FeedPointerDown(glm::vec2 position, int button = 0);
    static void FeedPointerMove(glm::vec2 position);
    static void FeedPointerUp(glm::vec2 position, int button = 0);
    static void FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void FeedKey(KeyCode key, bool down);
    // Focus loss: every pointer, touch and key is released. A cancelled touch releases every
    // pointer and touch.
    static void ReleaseAll();

    // --- the loop ---
    static void BeginFrame();
    // Everything back to nothing held (between tests, or a new application).
    static void Reset();
};

} // namespace Quillon
