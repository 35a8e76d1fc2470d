/*
 * Follows one press of mouse button 0 from frame to frame and publishes at most one swipe for it.
 * Update notes where and when the press began, drops the attempt on release or once the allowed
 * time is over, and otherwise measures the distance covered. Far enough, it writes the velocity to
 * the input context and stops tracking until the next press.
 */
#include "game/Features/Input/SwipeDetector.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Input/InputConfig.h"
#include "game/Features/Input/ScreenDensity.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"

#include <glm/geometric.hpp>

namespace Quillon {

QUILLON_REFLECT(SwipeDetector)

void SwipeDetector::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _inputConfig = &container.Resolve<InputConfig>();
    _application = &container.Resolve<Application>();
}

void SwipeDetector::Update() {
    if (_contexts == nullptr) {
        return;
    }
    const double now = _application->unscaledTime();
    const glm::vec2 pointer(Input::mousePosition());
    if (Input::GetMouseButtonDown(0) && !_tracking) {
        _tracking = true;
        _start = pointer;
        _startTime = now;
    } else if (_tracking && (Input::GetMouseButtonUp(0) || now - _startTime > _inputConfig->swipe.time)) {
        // A release cancels before the distance test below, so movement first seen in the release
        // frame gives no swipe.
        _tracking = false;
    }
    if (!_tracking) {
        return;
    }
    const double interval = now - _startTime;
    // A speed needs time to have passed; the press frame itself never swipes.
    if (interval <= 0.0 || glm::length(pointer - _start) <= _inputConfig->swipe.minDistance * GestureDpi()) {
        return;
    }
    // Moving 200 pixels in 0.1 s gives a vector of length 2000.
    _contexts->input->ReplaceSwipe((pointer - _start) / static_cast<float>(interval));
    _tracking = false;
}

} // namespace Quillon
