/*
 * Turns press, move and release requests into pointer events. State and frame stamps change only
 * once a request is accepted, so a refused call alters nothing and can be repeated. A press at
 * frame 10, for example, can be moved or released from frame 11.
 */
#include "game/Features/Autoplay/AutoplayFinger.h"

#include "platform/input/Input.h"

namespace Quillon {

bool AutoplayFinger::Press(std::int64_t frame, glm::vec2 position) {
    if (!CanPress(frame)) {
        return false;
    }
    Input::FeedPointerDown(position);
    _down = true;
    _position = position;
    _lastChangeFrame = frame;
    return true;
}

bool AutoplayFinger::MoveTo(std::int64_t frame, glm::vec2 position) {
    if (!CanMove(frame)) {
        return false;
    }
    // Staying put succeeds without an event and does not use up the frame's one move.
    if (position == _position) {
        return true;
    }
    Input::FeedPointerMove(position);
    _position = position;
    _lastMoveFrame = frame;
    return true;
}

bool AutoplayFinger::Release(std::int64_t frame) {
    if (!CanRelease(frame)) {
        return false;
    }
    Input::FeedPointerUp(_position);
    _down = false;
    _lastChangeFrame = frame;
    return true;
}

// Stamping the frame still holds the next press back to a later frame.
void AutoplayFinger::Lost(std::int64_t frame) {
    _down = false;
    _lastChangeFrame = frame;
}

} // namespace Quillon
