/*
 * Plays a sheet once per request and reports the end through a callback. Awake corrects the
 * settings and hides the object; Play shows it and resets the run; Update picks the frame from
 * total elapsed time and calls Stop when the run is over. Calling Stop early runs the callback
 * too.
 */
#include "game/Common/UI/Widgets/UISpriteAnimationControlled.h"

#include "game/Common/UI/Widgets/SpriteSheet.h"
#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillon {

QUILLON_REFLECT(UISpriteAnimationControlled, field("uvTieX", &UISpriteAnimationControlled::uvTieX),
                field("uvTieY", &UISpriteAnimationControlled::uvTieY),
                field("fps", &UISpriteAnimationControlled::fps),
                field("image", &UISpriteAnimationControlled::image),
                field("startingFrame", &UISpriteAnimationControlled::startingFrame),
                field("spritesCount", &UISpriteAnimationControlled::spritesCount),
                method("Stop", &UISpriteAnimationControlled::Stop))

void UISpriteAnimationControlled::Awake() {
    const SpriteSheet sheet(uvTieX, uvTieY);
    uvTieX = sheet.columns;
    uvTieY = sheet.rows;
    _size = sheet.size();
    startingFrame = std::clamp(startingFrame, 0, sheet.tileCount() - 1);
    if (spritesCount < 2) {
        spritesCount = sheet.tileCount();
    }
    // With 16 tiles, a start of 4 and no count set, this lowers 16 to 12 and keeps the last frame
    // inside the sheet.
    spritesCount = std::clamp(spritesCount, 1, sheet.tileCount() - startingFrame);
    if (!image) {
        image = Ref<RawImage>(sceneObject().GetComponent<RawImage>());
    }
    sceneObject().SetActive(false);
}

void UISpriteAnimationControlled::Play(std::function<void()> animationEndedCallback) {
    sceneObject().SetActive(true);
    _timeSinceAnimationStarted = 0.0f;
    _lastIndex = -1;
    _framesLeft = spritesCount;
    _playing = true;
    // Playing again during a run replaces the earlier callback, which is then not called.
    _animationEndedCallback = std::move(animationEndedCallback);
}

void UISpriteAnimationControlled::Update() {
    if (!_playing) {
        return;
    }
    _timeSinceAnimationStarted += Time::deltaTime();
    const double step =
        std::floor(static_cast<double>(_timeSinceAnimationStarted) * (fps > 0.0f ? fps : 0.0f));
    // 12 sprites at 10 fps end after about 1.2 seconds. With `fps` at 0 or less the step stays 0,
    // so only an outside call to Stop ends the run.
    if (step >= spritesCount) {
        Stop();
        return;
    }
    const int index = static_cast<int>(step) % spritesCount + startingFrame;
    if (index != _lastIndex) {
        _lastIndex = index;
        if (image) {
            image->uvRect(SpriteSheet(uvTieX, uvTieY).Frame(index));
        }
        --_framesLeft;
    }
}

void UISpriteAnimationControlled::Stop() {
    _playing = false;
    sceneObject().SetActive(false);
    // Moved out and cleared before the call, so the callback may start a new Play without its
    // callback being wiped, and a second Stop does not run it again.
    std::function<void()> callback = std::move(_animationEndedCallback);
    _animationEndedCallback = nullptr;
    if (callback) {
        callback();
    }
}

} // namespace Quillon
