#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Quillon {

// The bot's one finger. It feeds the input module as a touch screen would and keeps to what a
// finger can do: one pointer, at most one move per frame, and a press and its release at least
// a frame apart. Requests that would break that are refused (the caller tries again next frame).
class AutoplayFinger {
public:
    bool isDown() const { return _down; }
    glm::vec2 position() const { return _position; }

    bool CanPress(std::int64_t frame) const { return !_down && frame > _lastChangeFrame; }
    bool CanRelease(std::int64_t frame) const { return _down && frame > _lastChangeFrame; }
    bool CanMove(std::int64_t frame) const {
        return _down && frame > _lastMoveFrame && frame > _lastChangeFrame;
    }

    bool Press(std::int64_t frame, glm::vec2 position);
    bool MoveTo(std::int64_t frame, glm::vec2 position);
    bool Release(std::int64_t frame);
    // The touch was taken away (focus loss): the finger is up without feeding a release.
    void Lost(std::int64_t frame);

private:
    bool _down = false;
    glm::vec2 _position{0.0f};
    std::int64_t _lastChangeFrame = -1;
    std::int64_t _lastMoveFrame = -1;
};

} // namespace Quillon
