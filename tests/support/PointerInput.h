#pragma once

#include "platform/input/Input.h"

#include <glm/vec2.hpp>

#include <algorithm>

namespace Quillon::Testing {

// A finger on the screen, through the same path the window front uses (Input::Feed*): what it
// does is seen from the next frame on. Positions in screen pixels, origin bottom left.
//
//   Finger finger;
//   finger.Press({100, 100});
//   world.RunFrame();
//   finger.MoveTo({172, 100});
//   world.RunFrame();
//   finger.Release();
class Finger {
public:
    void Press(glm::vec2 at) {
        _position = at;
        _down = true;
        Input::FeedPointerDown(at);
    }
    void MoveTo(glm::vec2 to) {
        _position = to;
        Input::FeedPointerMove(to);
    }
    void MoveBy(glm::vec2 delta) { MoveTo(_position + delta); }
    void Release() { Release(_position); }
    void Release(glm::vec2 at) {
        _position = at;
        _down = false;
        Input::FeedPointerUp(at);
    }

    glm::vec2 position() const { return _position; }
    bool isDown() const { return _down; }

private:
    glm::vec2 _position{0.0f};
    bool _down = false;
};

// Press at `from`, one frame, then `frames` frames of equal moves ending at `to`, a release there
// and one more frame. `World` has RunFrame().
template <class World>
void DragPointer(World& world, glm::vec2 from, glm::vec2 to, int frames = 1) {
    Finger finger;
    finger.Press(from);
    world.RunFrame();
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        finger.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        world.RunFrame();
    }
    finger.Release();
    world.RunFrame();
}

// Press and release at one point, a frame apart, then one more frame.
template <class World>
void TapPointer(World& world, glm::vec2 at) {
    Finger finger;
    finger.Press(at);
    world.RunFrame();
    finger.Release();
    world.RunFrame();
}

} // namespace Quillon::Testing
