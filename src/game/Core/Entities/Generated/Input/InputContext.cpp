// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputContext.h"

#include "game/Core/Entities/Generated/Components/CrosshairComponent.h"
#include "game/Core/Entities/Generated/Components/LoadLevelRequestComponent.h"
#include "game/Core/Entities/Generated/Components/PressedComponent.h"
#include "game/Core/Entities/Generated/Components/ScreenInputComponent.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Core/Entities/Generated/UniqueComponentErrors.h"

#include <memory>

namespace Quillon {

ContextInfo InputContext::MakeContextInfo() {
    return {"Input", InputComponentsLookup::componentNames(), InputComponentsLookup::componentTypes()};
}

InputContext::InputContext() : Context(InputComponentsLookup::TotalComponents, 0, MakeContextInfo()) {
    // Flags share one instance per context.
    RegisterSharedFlag(InputComponentsLookup::Crosshair, std::make_unique<CrosshairComponent>());
    RegisterSharedFlag(InputComponentsLookup::LoadLevelRequest,
                       std::make_unique<LoadLevelRequestComponent>());
    RegisterSharedFlag(InputComponentsLookup::Pressed, std::make_unique<PressedComponent>());
    RegisterSharedFlag(InputComponentsLookup::ScreenInput, std::make_unique<ScreenInputComponent>());
}

InputEntity* InputContext::crosshairEntity() {
    return GetGroup(InputMatcher::Crosshair()).GetSingleEntity();
}

bool InputContext::isCrosshair() {
    return crosshairEntity() != nullptr;
}

void InputContext::isCrosshair(bool value) {
    InputEntity* entity = crosshairEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isCrosshair(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

InputEntity* InputContext::directionInputEntity() {
    return GetGroup(InputMatcher::DirectionInput()).GetSingleEntity();
}

DirectionInputComponent& InputContext::directionInput() {
    InputEntity* entity = directionInputEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::DirectionInput, "get");
    }
    return entity->directionInput();
}

bool InputContext::hasDirectionInput() {
    return directionInputEntity() != nullptr;
}

InputEntity* InputContext::SetDirectionInput(glm::vec2 newValue) {
    if (hasDirectionInput()) {
        throw UniqueComponentAlreadySetError(contextInfo(), InputComponentsLookup::DirectionInput);
    }
    InputEntity* entity = CreateEntity();
    entity->AddDirectionInput(newValue);
    return entity;
}

void InputContext::ReplaceDirectionInput(glm::vec2 newValue) {
    InputEntity* entity = directionInputEntity();
    if (entity == nullptr) {
        SetDirectionInput(newValue);
    } else {
        entity->ReplaceDirectionInput(newValue);
    }
}

void InputContext::RemoveDirectionInput() {
    InputEntity* entity = directionInputEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::DirectionInput, "remove");
    }
    entity->Destroy();
}

InputEntity* InputContext::inputQueueEntity() {
    return GetGroup(InputMatcher::InputQueue()).GetSingleEntity();
}

InputQueueComponent& InputContext::inputQueue() {
    InputEntity* entity = inputQueueEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::InputQueue, "get");
    }
    return entity->inputQueue();
}

bool InputContext::hasInputQueue() {
    return inputQueueEntity() != nullptr;
}

InputEntity* InputContext::SetInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    if (hasInputQueue()) {
        throw UniqueComponentAlreadySetError(contextInfo(), InputComponentsLookup::InputQueue);
    }
    InputEntity* entity = CreateEntity();
    entity->AddInputQueue(newValue, newTimestamp);
    return entity;
}

void InputContext::ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    InputEntity* entity = inputQueueEntity();
    if (entity == nullptr) {
        SetInputQueue(newValue, newTimestamp);
    } else {
        entity->ReplaceInputQueue(newValue, newTimestamp);
    }
}

void InputContext::RemoveInputQueue() {
    InputEntity* entity = inputQueueEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::InputQueue, "remove");
    }
    entity->Destroy();
}

InputEntity* InputContext::loadLevelRequestEntity() {
    return GetGroup(InputMatcher::LoadLevelRequest()).GetSingleEntity();
}

bool InputContext::isLoadLevelRequest() {
    return loadLevelRequestEntity() != nullptr;
}

void InputContext::isLoadLevelRequest(bool value) {
    InputEntity* entity = loadLevelRequestEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isLoadLevelRequest(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

InputEntity* InputContext::screenInputEntity() {
    return GetGroup(InputMatcher::ScreenInput()).GetSingleEntity();
}

bool InputContext::isScreenInput() {
    return screenInputEntity() != nullptr;
}

void InputContext::isScreenInput(bool value) {
    InputEntity* entity = screenInputEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isScreenInput(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

InputEntity* InputContext::swipeEntity() {
    return GetGroup(InputMatcher::Swipe()).GetSingleEntity();
}

SwipeComponent& InputContext::swipe() {
    InputEntity* entity = swipeEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::Swipe, "get");
    }
    return entity->swipe();
}

bool InputContext::hasSwipe() {
    return swipeEntity() != nullptr;
}

InputEntity* InputContext::SetSwipe(glm::vec2 newDirection) {
    if (hasSwipe()) {
        throw UniqueComponentAlreadySetError(contextInfo(), InputComponentsLookup::Swipe);
    }
    InputEntity* entity = CreateEntity();
    entity->AddSwipe(newDirection);
    return entity;
}

void InputContext::ReplaceSwipe(glm::vec2 newDirection) {
    InputEntity* entity = swipeEntity();
    if (entity == nullptr) {
        SetSwipe(newDirection);
    } else {
        entity->ReplaceSwipe(newDirection);
    }
}

void InputContext::RemoveSwipe() {
    InputEntity* entity = swipeEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), InputComponentsLookup::Swipe, "remove");
    }
    entity->Destroy();
}

InputEntity* InputContext::GetEntityWithSceneObject(SceneObject* instance) {
    if (_sceneObjectIndex == nullptr) {
        _sceneObjectIndex = &static_cast<SceneObjectEntityIndex&>(GetEntityIndex(kSceneObjectIndex));
    }
    return _sceneObjectIndex->GetEntity(instance);
}

} // namespace Quillon
