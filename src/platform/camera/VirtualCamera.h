#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Quillon {

// Where a camera is and what it sees: what a virtual camera asks of the real one.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

// A camera placement that competes for the real camera: the brain on the real camera shows the
// enabled virtual camera of highest priority. Follow and look-at targets are weak: once a target is
// destroyed the virtual camera stays where it was last placed instead of reading freed memory.
class VirtualCamera final : public Behaviour {
public:
    // Enabled virtual cameras, in the order they were last enabled.
    static const std::vector<VirtualCamera*>& enabledCameras();

    int priority() const { return _priority; }
    void priority(int value) { _priority = value; }
    // The lens's vertical field of view in degrees (1e-3 to 179).
    float fieldOfView() const { return _fieldOfView; }
    void fieldOfView(float degrees);
    Transform* follow() const { return _follow.get(); }
    void follow(Transform* target) { _follow = target; }
    Transform* lookAt() const { return _lookAt.get(); }
    void lookAt(Transform* target) { _lookAt = target; }
    const glm::vec3& followOffset() const { return _followOffset; }
    void followOffset(const glm::vec3& offset) { _followOffset = offset; }
    // Counts enablings across all virtual cameras: the later enabled wins a tie of priorities.
    std::uint64_t enableSerial() const { return _enableSerial; }

    // Places this object from its targets (follow: target position + offset in world space;
    // look-at: turned toward the target) and returns the state it shows.
    CameraState UpdateState();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int _priority = 10;
    float _fieldOfView = 60.0f;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    glm::vec3 _followOffset{0.0f};

private:
    std::uint64_t _enableSerial = 0;
};

} // namespace Quillon
