/*
 * Advances a raw image through sheet frames by accumulating game time. Start corrects the settings
 * and derives the frame time; Update adds delta time and, once a frame's worth has built up,
 * passes the next index to Show. Play and Pause only flip the playing flag and keep the position,
 * while Rewind and Restart reset it.
 */
#include "game/Common/UI/Widgets/UISpriteAnimation.h"

#include "game/Common/UI/Widgets/SpriteSheet.h"
#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Quillon {

QUILLON_REFLECT(UISpriteAnimation, field("uvTieX", &UISpriteAnimation::uvTieX),
                field("uvTieY", &UISpriteAnimation::uvTieY), field("fps", &UISpriteAnimation::fps),
                field("image", &UISpriteAnimation::image),
                field("startingFrame", &UISpriteAnimation::startingFrame),
                field("framesCount", &UISpriteAnimation::framesCount),
                field("looping", &UISpriteAnimation::looping), method("Play", &UISpriteAnimation::Play),
                method("Pause", &UISpriteAnimation::Pause), method("Rewind", &UISpriteAnimation::Rewind),
                method("Restart", &UISpriteAnimation::Restart))

void UISpriteAnimation::Start() {
    // Bad counts (checked by --validate) play safely: at least one tile, frames inside the sheet.
    const SpriteSheet sheet(uvTieX, uvTieY);
    uvTieX = sheet.columns;
    uvTieY = sheet.rows;
    _size = sheet.size();
    startingFrame = std::clamp(startingFrame, 0, sheet.tileCount() - 1);
    if (framesCount < 2) {
        // A count of 0 or 1 means the rest of the sheet: 16 tiles from frame 3 give 13.
        framesCount = sheet.tileCount() - startingFrame;
    }
    // `startingFrame` is clamped earlier so that the upper bound here is at least 1; std::clamp
    // needs its low bound not above its high one.
    framesCount = std::clamp(framesCount, 1, sheet.tileCount() - startingFrame);
    _frameTime = fps > 0.0f ? 1.0f / fps : std::numeric_limits<float>::infinity();
    if (!image) {
        image = Ref<RawImage>(sceneObject().GetComponent<RawImage>());
    }
}

void UISpriteAnimation::Rewind() {
    _index = startingFrame;
    if (image) {
        image->uvRect(glm::vec4(0.0f, 1.0f - _size.y, _size.x, _size.y));
    }
    _timeBuffer = 0.0f;
    _isPlaying = false;
}

void UISpriteAnimation::Restart() {
    Rewind();
    _isPlaying = true;
}

void UISpriteAnimation::Update() {
    if (!_isPlaying || (!looping && _index == lastFrame()) || Time::timeScale() == 0.0f) {
        return;
    }
    _timeBuffer += Time::deltaTime();
    if (_timeBuffer < _frameTime) {
        return;
    }
    // Keeping the remainder holds the pace steady: at 10 fps, 0.13 seconds leave 0.03. One call
    // moves one frame at most.
    _timeBuffer -= _frameTime;
    // The initial -1 counts as before the range, so the first step shows `startingFrame`.
    const int next = _index < startingFrame || _index >= lastFrame() ? startingFrame : _index + 1;
    Show(next);
}

void UISpriteAnimation::Show(int index) {
    _index = index;
    if (image) {
        image->uvRect(SpriteSheet(uvTieX, uvTieY).Frame(index));
    }
}

} // namespace Quillon
