#pragma once

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceInstaller.h"
#include "game/Features/Resources/ResourceService.h"
#include "game/Features/Resources/ResourceSystems.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "support/InMemoryStorage.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {

// Fresh contexts, an in-memory store, the console, the resource bindings as the installer makes
// them, and the resource feature injected and initialised; passes run one at a time.
class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(contexts);
        container.Bind<IStorageService>().FromInstance(storage);
        container.BindInstance(console);
        container.BeginInstall();
        container.Install<ResourceInstaller>();
        container.EndInstall();
        resources = &container.Resolve<ResourceService>();
    }

    // The tree's start: inject, then initialise (loads the banked amounts).
    void StartSystems() {
        systems.IncjectSelfAndChildren(container);
        systems.Initialize();
    }
    void RunPass() {
        systems.Execute();
        systems.Cleanup();
    }

    void EnterState(GameState state) {
        GameState previous =
            contexts.meta->hasGameState() ? contexts.meta->gameState().current : GameState::None;
        contexts.meta->ReplaceGameState(state, previous);
    }
    void FinishRound(GameResult result) {
        contexts.meta->ReplaceGameResult(result);
        EnterState(GameState::GameOver);
    }
    GameEntity* CollectPickup(ResourceType type, int amount) {
        GameEntity* pickup = contexts.game->CreateEntity();
        pickup->AddResource(Resource{type, amount});
        pickup->isCollected(true);
        return pickup;
    }
    int Round(ResourceType type) { return contexts.meta->roundResources().values.at(type); }

    Contexts contexts;
    InMemoryStorage storage;
    Console console;
    DiContainer container;
    ResourceService* resources = nullptr;
    ResourceSystems systems{contexts};
};

} // namespace Quillon::Testing
