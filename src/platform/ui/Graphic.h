#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Quillon {

class RectTransform;

// Something the interface draws over its object's RectTransform. Graphics with `raycastTarget`
// receive pointer hits (see PointerEvents); an object without a RectTransform is never hit.
class Graphic : public Behaviour {
public:
    ~Graphic() override;

    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }
    glm::vec4 color() const { return _color; }
    void color(glm::vec4 value) { _color = value; }

    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled graphic, in the order they were enabled.
    static const std::vector<Graphic*>& enabledGraphics();

    bool _raycastTarget = true;
    glm::vec4 _color{1.0f};

private:
    bool _registered = false;
};

} // namespace Quillon
