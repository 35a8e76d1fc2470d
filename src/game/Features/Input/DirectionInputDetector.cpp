/*
 * Turns a held pointer into a direction vector in the input context. A press creates it at zero
 * and fixes the centre, drags update it, and release or disabling removes it. Until Init has run,
 * pointer events have no effect.
 */
#include "game/Features/Input/DirectionInputDetector.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Input/InputConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/reflect/Reflect.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(DirectionInputDetector)

void DirectionInputDetector::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>(), container.Resolve<InputConfig>());
}

void DirectionInputDetector::Init(Contexts& contexts, InputConfig& inputConfig) {
    _contexts = &contexts;
    _inputConfig = &inputConfig;
}

void DirectionInputDetector::OnPointerDown(const PointerEventData& event) {
    if (_contexts == nullptr) {
        return;
    }
    _contexts->input->ReplaceDirectionInput(glm::vec2(0.0f));
    _referencePoint = event.position;
    _held = true;
}

void DirectionInputDetector::OnDrag(const PointerEventData& event) {
    // Without a DirectionInput there is no press to follow, for example after OnDisable ended it.
    if (_contexts == nullptr || !_contexts->input->hasDirectionInput()) {
        return;
    }
    const glm::vec2 v = event.position - _referencePoint;
    const float m = glm::length(v);
    // Guards the divisions by m below.
    if (m == 0.0f) {
        _contexts->input->ReplaceDirectionInput(glm::vec2(0.0f));
        return;
    }
    const float dpi = Screen::dpi();
    const float dragLimit = _inputConfig->joystic.dragSize * dpi;
    if (m > dragLimit) {
        // Counts from the next event on.
        _referencePoint += v / m * (m - dragLimit);
    }
    const float fullDeflection = _inputConfig->joystic.size * dpi;
    // At 50 pixels for full deflection, a 25 pixel drag gives length 0.5. A size of 0 makes any
    // movement count as full.
    const float deflection = fullDeflection > 0.0f ? std::clamp(m / fullDeflection, 0.0f, 1.0f) : 1.0f;
    _contexts->input->ReplaceDirectionInput(v / m * deflection);
}

void DirectionInputDetector::OnPointerUp(const PointerEventData&) {
    Release();
}

void DirectionInputDetector::OnDisable() {
    Release();
}

void DirectionInputDetector::Release() {
    // Disabling an unpressed joystick must not remove a DirectionInput it did not create.
    if (!_held) {
        return;
    }
    _held = false;
    if (_contexts != nullptr && _contexts->input->hasDirectionInput()) {
        _contexts->input->RemoveDirectionInput();
    }
}

} // namespace Quillon
