#pragma once

#include "game/Common/UI/Widgets/IAnimationControlled.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"

#include <glm/vec2.hpp>

#include <functional>

namespace Quillon {

// A sprite sheet on a raw image played once on demand: the object shows for `spritesCount` frames
// at `fps` (game time), then hides and runs the callback. The end comes by elapsed time, so a slow
// frame that skips sheet frames does not keep it running.
class UISpriteAnimationControlled final : public Behaviour, public IAnimationControlled {
public:
    void Awake() override;
    void Update() override;

    void Play(std::function<void()> animationEndedCallback) override;
    void Stop() override;

    int lastIndex() const { return _lastIndex; }
    int framesLeft() const { return _framesLeft; }
    bool isPlaying() const { return _playing; }

    int uvTieX = 1;
    int uvTieY = 1;
    float fps = 10.0f;
    Ref<RawImage> image;
    int startingFrame = 0;
    int spritesCount = 0;

private:
    glm::vec2 _size{1.0f};
    int _lastIndex = -1;
    float _timeSinceAnimationStarted = 0.0f;
    int _framesLeft = 0;
    bool _playing = false;
    std::function<void()> _animationEndedCallback;
};

} // namespace Quillon
