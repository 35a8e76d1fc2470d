/*
 * Prepares walking paths for routes as soon as an entity receives its EnemyPaths. Execute takes
 * the owner's position as the start and passes each usable path to GenerateRoute, which places one
 * agent per segment and gives it a destination. The agents are collected on the NavPathGenerator
 * of the element where the segment ends; HidePathGeneratorsSystem later reads their paths from
 * there.
 */
#include "game/Features/Enemies/GenerateNavPathsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyPathQueries.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <stdexcept>

namespace Quillon {

namespace {
std::string Describe(const SceneObjectEntity* binding) {
    return binding != nullptr ? "\"" + binding->sceneObject().path() + "\"" : "a missing binding";
}
} // namespace

GenerateNavPathsSystem::GenerateNavPathsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemyPaths().Added())) {}

void GenerateNavPathsSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

bool GenerateNavPathsSystem::Filter(GameEntity& entity) {
    return entity.hasEnemyPaths();
}

void GenerateNavPathsSystem::Execute(std::span<GameEntity* const> owners) {
    // Checked once for the batch, before any agent is created, so a missing template stops the
    // work without leaving half a route behind.
    if (_enemyConfig->navPathGeneratorTemplate.empty()) {
        throw std::runtime_error("GenerateNavPathsSystem: EnemyConfig.navPathGeneratorTemplate is not set");
    }
    for (GameEntity* owner : owners) {
        const std::optional<glm::vec3> start = EntityPosition(*owner);
        if (!start) {
            // Without a position the first segment has no start, so none of this owner's routes
            // are generated.
            continue;
        }
        for (const SceneObjectEntity* binding : owner->enemyPaths().list) {
            GameEntity* path = binding != nullptr ? binding->Entity() : nullptr;
            // A path without its building is never handed out, so it needs no segments either.
            if (path != nullptr && IsUsablePath(*path)) {
                GenerateRoute(*path, *start);
            }
        }
    }
}

// Walks the targets in order, with from holding the end of the previous segment. For a start S and
// targets A and B, the agent stored on A goes from S to A, and the agent stored on B goes from A
// to B.
void GenerateNavPathsSystem::GenerateRoute(GameEntity& path, glm::vec3 start) {
    glm::vec3 from = start;
    for (const SceneObjectEntity* element : path.enemyPath().targets) {
        GameEntity* target = element != nullptr ? element->Entity() : nullptr;
        const std::optional<glm::vec3> to = target != nullptr ? EntityPosition(*target) : std::nullopt;
        if (target == nullptr || !to || !target->hasNavPathGenerator() ||
            target->navPathGenerator().root == nullptr) {
            // The rest of the route cannot be walked from here; other routes go on.
            Log::Error("GenerateNavPathsSystem: route element " + Describe(element) +
                       " has no entity with a NavPathGenerator; the route's later segments get no paths");
            return;
        }
        auto& generator = target->navPathGenerator();
        // Placed under the generator's root, so switching that root off hides the agent with it.
        SceneObject& copy = Instantiate(_enemyConfig->navPathGeneratorTemplate, &generator.root->transform());
        NavMeshAgent* agent = copy.GetComponent<NavMeshAgent>();
        if (agent == nullptr) {
            // Removes the useless copy before throwing, so it does not stay in the scene.
            Destroy(copy);
            throw std::runtime_error("GenerateNavPathsSystem: the template \"" +
                                     _enemyConfig->navPathGeneratorTemplate.name() +
                                     "\" has no NavMeshAgent");
        }
        // The agent must stand at the segment's start before it gets its destination, since its
        // path is computed from where it stands.
        copy.transform().position(from);
        from = *to;
        agent->SetDestination(from);
        // Routes that share an element each add an agent here, which gives that element several
        // paths to draw from.
        generator.agents.push_back(agent);
    }
}

} // namespace Quillon
