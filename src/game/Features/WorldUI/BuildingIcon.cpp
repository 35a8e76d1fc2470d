/*
 * Shows a building's health in one of two ways, settled once in Awake: through a slider if one is
 * set, otherwise through the fill of the foreground images. Fill compares the new value with the
 * one still on display to detect a drop, which starts or pauses the tween. Fill also reads the
 * flag kept by Outside, so Outside has to be called first for the markers to match the icon's
 * current place.
 */
#include "game/Features/WorldUI/BuildingIcon.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(BuildingIcon, field("backgroundIcon", &BuildingIcon::backgroundIcon),
                field("foregroundIcon", &BuildingIcon::foregroundIcon),
                field("outlineIcon", &BuildingIcon::outlineIcon), field("slider", &BuildingIcon::slider),
                field("deadIcon", &BuildingIcon::deadIcon), field("dangerIcon", &BuildingIcon::dangerIcon),
                field("dangerIconImage", &BuildingIcon::dangerIconImage),
                field("fillMinMax", &BuildingIcon::fillMinMax))

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

} // namespace

void BuildingIcon::Awake() {
    _isSlider = static_cast<bool>(slider);
    if (!_isSlider) {
        _images.clear();
        if (foregroundIcon) {
            // Every image under the foreground shows the fill: a scene file cannot name an image's
            // type (its "type" key names the component).
            for (Image* image : foregroundIcon->GetComponentsInChildren<Image>(true)) {
                _images.push_back(Ref<Image>(image));
            }
        }
        Show(backgroundIcon, true);
        Show(foregroundIcon, true);
        Show(outlineIcon, true);
    }
    Show(dangerIcon, false);
    Show(deadIcon, false);
    _tweenAnimation = Ref<TweenAnimation>(GetComponent<TweenAnimation>());
}

void BuildingIcon::PlayAnimation(bool play) {
    if (!_tweenAnimation) {
        return;
    }
    if (play) {
        _tweenAnimation->Play();
    } else {
        _tweenAnimation->Pause();
    }
}

void BuildingIcon::Fill(float fill) {
    // Taking the smaller and larger of the two limits keeps the range valid for std::clamp even if
    // they are set in reverse: (1, 0) still means 0 to 1.
    _fill = std::clamp(fill, std::min(fillMinMax.x, fillMinMax.y), std::max(fillMinMax.x, fillMinMax.y));

    if (_isSlider && slider) {
        // Has to be read before the slider takes the new value below, or no drop would ever be
        // seen.
        const bool dropping = fill < slider->value();
        slider->sceneObject().SetActive(!_isOutside);
        Show(dangerIcon, dropping && _isOutside);
        PlayAnimation(dropping);
        slider->value(fill);
    } else if (!_isSlider) {
        // Images removed since the icon was made are left out.
        std::erase_if(_images, [](const Ref<Image>& image) { return !image; });
        // The first image stands for all of them, since they are always filled together. The
        // emptiness test guards front() when no image is left.
        PlayAnimation(!_images.empty() && fill < _images.front()->fillAmount());
        for (const Ref<Image>& image : _images) {
            image->fillAmount(fill);
        }
    }

    // Comes last so that it overrides what the branches above switched on: at zero the danger
    // marker and the slider give way to the dead marker, which shows only while the building is on
    // screen.
    if (fill <= 0.0f) {
        Show(dangerIcon, false);
        Show(deadIcon, !_isOutside);
        if (_isSlider && slider) {
            slider->sceneObject().SetActive(false);
        }
    }
}

void BuildingIcon::Outside(bool isOutside) {
    if (_isSlider) {
        _isOutside = isOutside;
    }
}

void BuildingIcon::Reset() {
    if (_isSlider) {
        Show(backgroundIcon, true);
        Show(foregroundIcon, true);
        Show(outlineIcon, true);
    }
    Show(dangerIcon, false);
    Show(deadIcon, false);
}

float BuildingIcon::dangerIconOffset() const {
    // A marker 80 wide gives 40; without a marker the icon may go right up to the edge.
    return dangerIconImage ? dangerIconImage->size().x * 0.5f : 0.0f;
}

} // namespace Quillon
