// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Contexts.h"

#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "platform/ecs/EntityIndex.h"

#include <memory>
#include <utility>

namespace Quillon {

namespace {
Collider* GameColliderKey(GameEntity& entity, IComponent* component) {
    // Removals and replacements pass the component that is going away.
    if (component != nullptr) {
        return static_cast<ColliderComponent*>(component)->value;
    }
    return entity.collider().value;
}

SceneObject* GameSceneObjectKey(GameEntity& entity, IComponent* component) {
    // Removals and replacements pass the component that is going away.
    if (component != nullptr) {
        return static_cast<SceneObjectComponent*>(component)->instance;
    }
    return entity.sceneObject().instance;
}

SceneObject* InputSceneObjectKey(InputEntity& entity, IComponent* component) {
    // Removals and replacements pass the component that is going away.
    if (component != nullptr) {
        return static_cast<SceneObjectComponent*>(component)->instance;
    }
    return entity.sceneObject().instance;
}
} // namespace

Contexts::Contexts()
    : game(std::make_unique<GameContext>()), input(std::make_unique<InputContext>()),
      meta(std::make_unique<MetaContext>()) {
    InitializeEntityIndices();
}

Contexts& Contexts::sharedInstance() {
    static Contexts instance;
    return instance;
}

std::array<IContext*, 3> Contexts::allContexts() const {
    return {game.get(), input.get(), meta.get()};
}

void Contexts::InitializeEntityIndices() {
    auto& gameColliderGroup = game->GetGroup(GameMatcher::Collider());
    auto gameColliderIndex = std::make_unique<GameContext::ColliderEntityIndex>(
        GameContext::kColliderIndex, gameColliderGroup, &GameColliderKey);
    game->AddEntityIndex(std::move(gameColliderIndex));

    auto& gameSceneObjectGroup = game->GetGroup(GameMatcher::SceneObject());
    auto gameSceneObjectIndex = std::make_unique<GameContext::SceneObjectEntityIndex>(
        GameContext::kSceneObjectIndex, gameSceneObjectGroup, &GameSceneObjectKey);
    game->AddEntityIndex(std::move(gameSceneObjectIndex));

    auto& inputSceneObjectGroup = input->GetGroup(InputMatcher::SceneObject());
    auto inputSceneObjectIndex = std::make_unique<InputContext::SceneObjectEntityIndex>(
        InputContext::kSceneObjectIndex, inputSceneObjectGroup, &InputSceneObjectKey);
    input->AddEntityIndex(std::move(inputSceneObjectIndex));
}

} // namespace Quillon
