#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"

#include <glm/vec2.hpp>

namespace Quillon {

// Plays a sprite sheet on a raw image: `framesCount` frames from `startingFrame` at `fps` frames
// per second of game time, looping or stopping on the last.
class UISpriteAnimation final : public Behaviour {
public:
    void Start() override;
    void Update() override;

    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    void Rewind();
    void Restart();

    int index() const { return _index; }
    bool isPlaying() const { return _isPlaying; }

    int uvTieX = 1;
    int uvTieY = 1;
    float fps = 10.0f;
    // The raw image on the own object when not set.
    Ref<RawImage> image;
    int startingFrame = 0;
    int framesCount = 0;
    bool looping = true;

private:
    void Show(int index);
    int lastFrame() const { return startingFrame + framesCount - 1; }

    glm::vec2 _size{1.0f};
    int _index = -1;
    float _timeBuffer = 0.0f;
    float _frameTime = 0.1f;
    bool _isPlaying = true;
};

} // namespace Quillon
