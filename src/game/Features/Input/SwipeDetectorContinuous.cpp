/*
 * Records pointer positions in a ring while mouse button 0 is held and turns the release into a
 * swipe. Update appends one snapshot per touched frame; on release SwipeCheck compares the pointer
 * with the oldest snapshot, and SetTouching then empties the ring and tells the listeners. Nothing
 * happens until Inject has supplied the contexts and PrepareBuffer has sized the ring.
 */
#include "game/Features/Input/SwipeDetectorContinuous.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Input/InputConfig.h"
#include "game/Features/Input/ScreenDensity.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(SwipeDetectorContinuous)

namespace {

// Snapshots per second the buffer is sized for.
constexpr double kSnapshotRate = 60.0;

} // namespace

BetterEvent<bool>& SwipeDetectorContinuous::onInputStateChanged() {
    static BetterEvent<bool> event;
    return event;
}

void SwipeDetectorContinuous::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _inputConfig = &container.Resolve<InputConfig>();
    _application = &container.Resolve<Application>();
    PrepareBuffer();
}

void SwipeDetectorContinuous::Awake() {
    PrepareBuffer();
}

// Runs from both Inject and Awake, so their order does not matter. Each run that finds a config
// also discards the snapshots held.
void SwipeDetectorContinuous::PrepareBuffer() {
    if (_inputConfig == nullptr) {
        return; // sized once injected
    }
    // A float time such as 0.3 is a hair above its decimal value: without the tolerance 18 slots
    // would become 19.
    const double wanted = std::ceil(static_cast<double>(_inputConfig->swipe.time) * kSnapshotRate - 1e-4);
    // A swipe time of 0 still gives one slot, which keeps the modulo in Append and DropOldest from
    // dividing by zero.
    const auto capacity = static_cast<std::size_t>(std::clamp(wanted, 1.0, 100000.0));
    _buffer.assign(capacity, Snapshot{});
    _first = 0;
    _count = 0;
}

void SwipeDetectorContinuous::Update() {
    if (_contexts == nullptr || _buffer.empty()) {
        return;
    }
    const glm::vec2 pointer(Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) {
        // Must come before SetTouching(false), which empties the ring this check reads.
        SwipeCheck(pointer);
        SetTouching(false);
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        SetTouching(true);
    }
    if (!_touching) {
        return;
    }
    const double now = _application->unscaledTime();
    if (_count > 0 && now - Oldest().time > _inputConfig->swipe.time) {
        DropOldest();
    }
    Append(Snapshot{pointer, now});
}

void SwipeDetectorContinuous::SetTouching(bool touching) {
    _touching = touching;
    if (!touching) {
        _first = 0;
        _count = 0;
    }
    onInputStateChanged().Invoke(touching);
}

void SwipeDetectorContinuous::Append(Snapshot snapshot) {
    if (_count == _buffer.size()) {
        DropOldest();
    }
    // The write position wraps: with 18 slots, _first 16 and _count 5, the snapshot goes to slot
    // 21 % 18 = 3.
    _buffer[(_first + _count) % _buffer.size()] = snapshot;
    ++_count;
}

void SwipeDetectorContinuous::DropOldest() {
    _first = (_first + 1) % _buffer.size();
    --_count;
}

void SwipeDetectorContinuous::SwipeCheck(glm::vec2 pointer) {
    if (_count == 0) {
        return;
    }
    const glm::vec2 d = pointer - Oldest().position;
    const float a = glm::length(d);
    const float dpi = GestureDpi();
    const float lo = _inputConfig->swipe.minDistance * dpi;
    const float hi = _inputConfig->swipe.maxDistance * dpi;
    if (a <= lo) {
        return;
    }
    // With lo 100 and hi 300, a drag of 200 pixels gives k = 0.5, and one of 400 is held at 1.
    // Equal limits give 0 instead of a division by zero.
    const float k = hi == lo ? 0.0f : std::clamp((a - lo) / (hi - lo), 0.0f, 1.0f);
    _contexts->input->ReplaceSwipe(d / a * k);
}

} // namespace Quillon
