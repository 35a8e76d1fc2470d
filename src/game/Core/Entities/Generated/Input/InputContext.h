// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/IContext.h"
#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/EntityIndex.h"

namespace Quillon {

// The Input context, with the accessors of its unique components and its index lookups.
class InputContext final : public Context<InputEntity>, public IContext {
public:
    static constexpr const char* kSceneObjectIndex = "SceneObject";

    InputContext();

    const ContextInfo& contextInfo() const override { return Context::contextInfo(); }
    int count() const override { return Context::count(); }
    std::int64_t creationIndex() const override { return Context::creationIndex(); }
    void DestroyAllEntities() override { Context::DestroyAllEntities(); }
    void Reset() override { Context::Reset(); }

    // Crosshair
    InputEntity* crosshairEntity();
    bool isCrosshair();
    void isCrosshair(bool value);

    // DirectionInput
    InputEntity* directionInputEntity();
    DirectionInputComponent& directionInput();
    bool hasDirectionInput();
    InputEntity* SetDirectionInput(glm::vec2 newValue);
    void ReplaceDirectionInput(glm::vec2 newValue);
    void RemoveDirectionInput();

    // InputQueue
    InputEntity* inputQueueEntity();
    InputQueueComponent& inputQueue();
    bool hasInputQueue();
    InputEntity* SetInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void RemoveInputQueue();

    // LoadLevelRequest
    InputEntity* loadLevelRequestEntity();
    bool isLoadLevelRequest();
    void isLoadLevelRequest(bool value);

    // ScreenInput
    InputEntity* screenInputEntity();
    bool isScreenInput();
    void isScreenInput(bool value);

    // Swipe
    InputEntity* swipeEntity();
    SwipeComponent& swipe();
    bool hasSwipe();
    InputEntity* SetSwipe(glm::vec2 newDirection);
    void ReplaceSwipe(glm::vec2 newDirection);
    void RemoveSwipe();

    // The entity whose SceneObject.instance is the key, or nullptr.
    InputEntity* GetEntityWithSceneObject(SceneObject* instance);

    using SceneObjectEntityIndex = PrimaryEntityIndex<InputEntity, SceneObject*>;

private:
    SceneObjectEntityIndex* _sceneObjectIndex = nullptr;

    static ContextInfo MakeContextInfo();
};

} // namespace Quillon
