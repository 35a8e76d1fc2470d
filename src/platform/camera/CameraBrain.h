#pragma once

#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Camera;

// Sits on a real camera and shows the enabled virtual camera of highest priority (a tie goes to
// the one enabled last). A switch blends position, rotation and field of view from the previous
// view over the default blend time; the first view and a blend time of 0 cut. With no enabled
// virtual camera the camera is left where it is. The loop updates every brain once per frame
// after LateUpdate (UpdateAll), so the view follows targets moved anywhere in the frame.
class CameraBrain final : public Behaviour {
public:
    // Every enabled brain, in the order enabled.
    static void UpdateAll(float deltaTime);

    // One step: choose, blend and drive this object's Camera.
    void ManualUpdate(float deltaTime);

    float defaultBlendTime() const { return _defaultBlendTime; }
    void defaultBlendTime(float seconds); // negative or not finite counts as 0
    VirtualCamera* activeVirtualCamera() const { return _active.get(); }
    bool isBlending() const { return _blendDuration > 0.0f; }
    // The share of the current blend that has passed, 1 when not blending.
    float blendProgress() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float _defaultBlendTime = 2.0f;

private:
    static VirtualCamera* Choose();
    void Switch(VirtualCamera& next);

    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _from; // the view blended from while it lives; else the snapshot below
    CameraState _fromState;
    CameraState _output;
    bool _hasOutput = false;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f; // 0: not blending
};

} // namespace Quillon
