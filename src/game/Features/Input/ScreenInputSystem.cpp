/*
 * Initialize creates one entity holding the pointer's position, previous position and history;
 * Execute then refreshes it each unpaused frame and updates Pressed last. Inject must come first,
 * as both use the config and timer.
 */
#include "game/Features/Input/ScreenInputSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Input/InputConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <vector>

namespace Quillon {

ScreenInputSystem::ScreenInputSystem(Contexts& contexts) : _contexts(contexts) {}

void ScreenInputSystem::Inject(DiContainer& container) {
    _inputConfig = &container.Resolve<InputConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void ScreenInputSystem::Initialize() {
    Input::multiTouchEnabled(_inputConfig->isMultiTouchEnabled);
    InputEntity* entity = _contexts.input->CreateEntity();
    entity->isScreenInput(true);
    entity->AddPosition(glm::vec3(0.0f));
    entity->AddPreviousPosition(glm::vec3(0.0f));
    // A negative size would become a huge number in the cast.
    const auto size = static_cast<std::size_t>(std::max(0, _inputConfig->inputQueueSize));
    entity->AddInputQueue(std::vector<glm::vec3>(size, glm::vec3(0.0f)), _frameTimer->ScaledTime());
}

void ScreenInputSystem::Execute() {
    // A release during a pause is noticed on the first frame after it.
    if (_contexts.game->isPaused()) {
        return;
    }
    InputEntity* entity = _contexts.input->screenInputEntity();
    if (entity == nullptr) {
        return;
    }
    // Must precede the new position, or both would be equal and movement lost.
    entity->ReplacePreviousPosition(entity->position().value);
    entity->ReplacePosition(Input::mousePosition());
    SampleHistory(_frameTimer->ScaledTime());

    const bool held = Input::GetMouseButton(0);
    if (entity->isPressed() && !held) {
        entity->isPressed(false);
    } else if (held && !entity->isPressed()) {
        entity->isPressed(true);
        // The first frame of a touch has no movement.
        entity->ReplacePreviousPosition(entity->position().value);
    }
}

void ScreenInputSystem::SampleHistory(float now) {
    InputEntity* entity = _contexts.input->inputQueueEntity();
    if (entity == nullptr) {
        return;
    }
    const InputQueueComponent& queue = entity->inputQueue();
    // With an interval of 0.1 and a last sample at 2.0, time 2.05 is skipped and 2.15 is taken.
    if (now - queue.timestamp < _inputConfig->inputQueueTime) {
        return;
    }
    // Works on a copy, because queue refers to the component being replaced.
    std::vector<glm::vec3> samples = queue.value;
    if (!samples.empty()) {
        // Shifts right by one: A, B, C becomes C, A, B, then the oldest, C, is overwritten. The
        // empty check keeps rbegin() + 1 valid.
        std::rotate(samples.rbegin(), samples.rbegin() + 1, samples.rend());
        samples.front() = Input::mousePosition();
    }
    entity->ReplaceInputQueue(samples, now);
}

} // namespace Quillon
