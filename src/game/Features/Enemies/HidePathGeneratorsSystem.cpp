/*
 * Turns the work of the generator agents into stored paths when Gameplay begins. For each
 * NavPathGenerator it collects the agents' finished paths and then deactivates the root they hang
 * under.
 */
#include "game/Features/Enemies/HidePathGeneratorsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/scene/SceneObject.h"

#include <memory>

namespace Quillon {

HidePathGeneratorsSystem::HidePathGeneratorsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay),
      _generators(contexts.game->GetGroup(GameMatcher::NavPathGenerator())) {}

void HidePathGeneratorsSystem::OnEnter(GameState) {
    _generators.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        auto& generator = entity->navPathGenerator();
        for (NavMeshAgent* agent : generator.agents) {
            // Agents hidden on an earlier entry hold no path any more.
            if (agent == nullptr || agent->pathPending()) {
                continue;
            }
            NavMeshPath path = agent->path();
            // Dropping these keeps an element's list empty when nothing usable ends there, which
            // makes the nav path handler send enemies straight to it.
            if (path.corners().empty() || path.status() == NavMeshPathStatus::PathInvalid) {
                continue;
            }
            generator.paths.push_back(std::make_shared<const NavMeshPath>(std::move(path)));
        }
        // Must come after the loop, because a hidden agent no longer holds its path.
        if (generator.root != nullptr) {
            generator.root->SetActive(false);
        }
    }
    _buffer.clear();
}

} // namespace Quillon
