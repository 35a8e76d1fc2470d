#pragma once

#include "platform/scene/ConfigRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiMaterial.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Quillon {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured rectangle or sprite; `fillAmount` (0 to 1) shows part of it, as bars and timers do.
class Image final : public Graphic {
public:
    // In [0, 1] whatever was stored (a scene file may hold anything); not a number reads as 0.
    float fillAmount() const;
    void fillAmount(float value);

    // The part of the rectangle the image shows, in screen pixels with the origin bottom left
    // (`min` <= `max`); false when nothing shows. A Filled image cut horizontally or vertically
    // shows the `fillAmount` share from its `fillOrigin` side; a Radial360 one gives its whole
    // rectangle (the painter cuts the sector). Simple and sliced images with a fill below 1 cut
    // from the left, as bars made before the fill types did.
    bool VisibleRect(glm::vec2& min, glm::vec2& max) const;

    // The material drawn with: the instance when one was made, else the asset (may be null).
    UiMaterial* material() const { return _materialInstance ? _materialInstance.get() : _material.get(); }
    // Uses `material` (null for none); drops any instance.
    void material(ConfigRef<UiMaterial> material);
    // Gives the image its own copy of its material, to animate without touching the shared
    // asset; returns it (an empty plain material when the image had none).
    UiMaterial& InstanceMaterial();

    ImageType type() const { return _type; }
    FillMethod fillMethod() const { return _fillMethod; }

    std::string _sprite;
    float _fillAmount = 1.0f;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (bottom, or the top for radial), 1 from the right (top).
    int _fillOrigin = 0;
    // Sliced: the unscaled corner sizes in pixels (left, bottom, right, top).
    glm::vec4 _border{0.0f};
    bool _preserveAspect = false;
    ConfigRef<UiMaterial> _material;

private:
    std::shared_ptr<UiMaterial> _materialInstance;
};

} // namespace Quillon
