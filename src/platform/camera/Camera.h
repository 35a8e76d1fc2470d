#pragma once

#include "platform/camera/Ray.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

// A perspective camera looking along its object's forward (+z), drawing to the whole screen.
// Screen points are pixels with the origin bottom left; it works headless, so aiming does too.
class Camera final : public Behaviour {
public:
    // The enabled camera marked isMain that was enabled first, or null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& enabledCameras();

    float fieldOfView() const { return _fieldOfView; } // vertical, degrees
    void fieldOfView(float degrees);
    float nearClipPlane() const { return _nearClipPlane; }
    float farClipPlane() const { return _farClipPlane; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // From the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x, y in pixels; z is the depth along the camera's forward (negative behind the camera).
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // The world point at depth z (along the forward) under the screen point.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _isMain = false;
    int _depth = 0; // draw order: higher draws over lower (the gun camera over the main camera)
    std::uint32_t _cullingMask = ~0u; // the layers it draws, bit n for layer n

    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u) != 0;
    }
};

} // namespace Quillon
