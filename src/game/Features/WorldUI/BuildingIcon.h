#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Quillon {

class Image;
class RectTransform;
class Slider;
class TweenAnimation;

// A building's icon on the screen overlay: its remaining health as a slider or as filled images,
// a danger marker while it loses health off screen, and a dead marker once it has fallen.
class BuildingIcon final : public Behaviour {
public:
    void Awake() override;

    // The last health fraction shown, clamped to fillMinMax.
    float Fill() const { return _fill; }
    // Shows a health fraction; a drop plays the object's tween animation.
    void Fill(float fill);
    // Whether the building is off screen; only slider icons keep it (image icons never count as outside).
    void Outside(bool isOutside);
    void Reset();
    // Half the width of the danger marker, in screen pixels: how far an edge icon stays inside.
    float dangerIconOffset() const;

    bool isSlider() const { return _isSlider; }
    bool isOutside() const { return _isOutside; }

    Ref<SceneObject> backgroundIcon;
    Ref<SceneObject> foregroundIcon;
    Ref<SceneObject> outlineIcon;
    Ref<Slider> slider;
    Ref<SceneObject> deadIcon;
    Ref<SceneObject> dangerIcon;
    Ref<RectTransform> dangerIconImage;
    glm::vec2 fillMinMax{0.0f, 1.0f};

private:
    void PlayAnimation(bool play);

    bool _isSlider = false;
    bool _isOutside = false;
    Ref<TweenAnimation> _tweenAnimation;
    float _fill = 1.0f;
    std::vector<Ref<Image>> _images;
};

} // namespace Quillon
