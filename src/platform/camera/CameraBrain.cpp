/*
 * Drives a real Camera from whichever virtual camera currently wins. ManualUpdate advances the
 * blend clock, chooses a winner, lets Switch prepare a blend or a cut when the winner changed,
 * then writes the mixed pose to the Camera. That pose is also kept in _output, which a later
 * Switch uses as its starting view. OnEnable and OnDisable maintain the list that UpdateAll walks.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(CameraBrain, field("defaultBlendTime", &CameraBrain::_defaultBlendTime))

namespace {

std::vector<CameraBrain*>& EnabledBrains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
    // The slope is zero at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625, while t = 0.5 stays
    // 0.5.
    const float w = t * t * (3.0f - 2.0f * t); // ease in and out
    CameraState state;
    state.position = glm::mix(from.position, to.position, w);
    glm::quat end = to.rotation;
    // q and -q are the same rotation, so flipping the sign leaves the final orientation unchanged.
    if (glm::dot(from.rotation, end) < 0.0f) {
        end = -end; // the shorter way round
    }
    state.rotation = glm::normalize(glm::slerp(from.rotation, end, w));
    state.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * w;
    return state;
}

} // namespace

void CameraBrain::UpdateAll(float deltaTime) {
    // A copy: a brain's update may enable or disable another.
    const std::vector<CameraBrain*> brains = EnabledBrains();
    for (CameraBrain* brain : brains) {
        // The copy may still hold a brain that an earlier update removed, so the live list is
        // searched before the pointer is used.
        if (std::find(EnabledBrains().begin(), EnabledBrains().end(), brain) != EnabledBrains().end()) {
            brain->ManualUpdate(deltaTime);
        }
    }
}

void CameraBrain::defaultBlendTime(float seconds) {
    _defaultBlendTime = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

float CameraBrain::blendProgress() const {
    return _blendDuration > 0.0f ? std::clamp(_blendElapsed / _blendDuration, 0.0f, 1.0f) : 1.0f;
}

VirtualCamera* CameraBrain::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::enabledCameras()) {
        if (candidate->isDestroyed() || !candidate->isActiveAndEnabled()) {
            continue;
        }
        if (best == nullptr || candidate->priority() > best->priority() ||
            (candidate->priority() == best->priority() && candidate->enableSerial() > best->enableSerial())) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::Switch(VirtualCamera& next) {
    // Checked again because the field is public and reflected, so a value can arrive without
    // passing the setter.
    const float blendTime = std::isfinite(_defaultBlendTime) ? std::max(0.0f, _defaultBlendTime) : 0.0f;
    VirtualCamera* previous = _active.get();
    _active = &next;
    if (!_hasOutput || blendTime <= 0.0f) {
        _from.Reset();
        _blendDuration = 0.0f;
        return;
    }
    // Interrupting a blend starts the new one from what is on screen now.
    _from = isBlending() ? nullptr : previous;
    // The fallback start view. ManualUpdate refreshes it while _from lives, so if that camera goes
    // away the blend continues from its last state.
    _fromState = _output;
    _blendElapsed = 0.0f;
    _blendDuration = blendTime;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        return;
    }
    // Advanced before Switch, so a blend begun in this call is drawn at 0 elapsed and still shows
    // the old view.
    if (isBlending()) {
        _blendElapsed += std::max(0.0f, deltaTime);
    }
    VirtualCamera* best = Choose();
    // _hasOutput stays set, so a virtual camera enabled later blends in from the last output
    // instead of cutting.
    if (best == nullptr) {
        _active.Reset();
        _from.Reset();
        _blendDuration = 0.0f;
        return;
    }
    if (best != _active.get()) {
        Switch(*best);
    }
    CameraState state = best->UpdateState();
    if (isBlending()) {
        if (_blendElapsed >= _blendDuration) {
            _from.Reset();
            _blendDuration = 0.0f;
        } else {
            if (VirtualCamera* from = _from.get()) {
                _fromState = from->UpdateState();
            }
            state = Blend(_fromState, state, _blendElapsed / _blendDuration);
        }
    }
    camera->transform().SetPositionAndRotation(state.position, state.rotation);
    camera->fieldOfView(state.fieldOfView);
    _output = state;
    _hasOutput = true;
}

void CameraBrain::OnEnable() {
    auto& brains = EnabledBrains();
    if (std::find(brains.begin(), brains.end(), this) == brains.end()) {
        brains.push_back(this);
    }
}

void CameraBrain::OnDisable() {
    std::erase(EnabledBrains(), this);
}

void CameraBrain::OnDestroy() {
    std::erase(EnabledBrains(), this);
}

} // namespace Quillon
