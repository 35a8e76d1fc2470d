// How designer-made tweens reach the interface properties: this module sits above the tween module,
// so it installs them when it loads.

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillon {
namespace {

// Like the other binders here, returns false and leaves `access` untouched when the component is
// missing. The accessors capture a raw component pointer, so they may be called only while that
// component lives. The two coordinates travel in x and y; z and w are padding that the setter
// drops.
bool BindAnchoredPosition(SceneObject& object, TweenPropertyAccess& access) {
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    access.get = [rect] { return glm::vec4(rect->anchoredPosition(), 0.0f, 0.0f); };
    access.set = [rect](glm::vec4 value) { rect->anchoredPosition(glm::vec2(value)); };
    return true;
}

bool BindSizeDelta(SceneObject& object, TweenPropertyAccess& access) {
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    access.get = [rect] { return glm::vec4(rect->sizeDelta(), 0.0f, 0.0f); };
    access.set = [rect](glm::vec4 value) { rect->sizeDelta(glm::vec2(value)); };
    return true;
}

// A CanvasGroup wins over a Graphic on the same object: the tween then drives the group's alpha
// and leaves the graphic's colour alone. Either way the value travels in x.
bool BindAlpha(SceneObject& object, TweenPropertyAccess& access) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        access.get = [group] { return glm::vec4(group->alpha(), 0.0f, 0.0f, 0.0f); };
        access.set = [group](glm::vec4 value) { group->alpha(value.x); };
        return true;
    }
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr) {
        return false;
    }
    access.get = [graphic] { return glm::vec4(graphic->color().a, 0.0f, 0.0f, 0.0f); };
    access.set = [graphic](glm::vec4 value) {
        // The colour is read afresh on each set and only its alpha replaced, so a change made to
        // red, green or blue while the tween runs survives.
        glm::vec4 color = graphic->color();
        color.a = value.x;
        graphic->color(color);
    };
    return true;
}

// Writes all four channels, alpha included, so on an object without a CanvasGroup it sets the same
// alpha that BindAlpha does.
bool BindColor(SceneObject& object, TweenPropertyAccess& access) {
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr) {
        return false;
    }
    access.get = [graphic] { return graphic->color(); };
    access.set = [graphic](glm::vec4 value) { graphic->color(value); };
    return true;
}

bool BindFillAmount(SceneObject& object, TweenPropertyAccess& access) {
    auto* image = object.GetComponent<Image>();
    if (image == nullptr) {
        return false;
    }
    access.get = [image] { return glm::vec4(image->fillAmount(), 0.0f, 0.0f, 0.0f); };
    access.set = [image](glm::vec4 value) { image->fillAmount(value.x); };
    return true;
}

// The initializer runs the registrations during static initialization; the constant only gives
// them a place to run. This object file must be linked into the program for them to happen.
const bool kUiTweenBindingsInstalled = [] {
    TweenAnimation::Bind(TweenProperty::AnchoredPosition, BindAnchoredPosition);
    TweenAnimation::Bind(TweenProperty::SizeDelta, BindSizeDelta);
    TweenAnimation::Bind(TweenProperty::Alpha, BindAlpha);
    TweenAnimation::Bind(TweenProperty::Color, BindColor);
    TweenAnimation::Bind(TweenProperty::FillAmount, BindFillAmount);
    return true;
}();

} // namespace
} // namespace Quillon
