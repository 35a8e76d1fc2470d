#include "game/Features/Autoplay/AutoplayTargets.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Physics/GameLayers.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Quillon {

namespace {

// How much further the current target may be than the best before the bot switches.
constexpr float kKeepTargetMargin = 3.0f;

Collider* HitCollider(SceneObject& body) {
    for (Collider* collider : body.GetComponentsInChildren<Collider>()) {
        if (!collider->isTrigger() && collider->sceneObject().layer() == GameLayers::EnemyHit) {
            return collider;
        }
    }
    return nullptr;
}

bool OnScreen(glm::vec3 screen, const Camera& camera) {
    return screen.z > camera.nearClipPlane() && screen.x >= 0 && screen.y >= 0 &&
           screen.x <= static_cast<float>(camera.pixelWidth()) &&
           screen.y <= static_cast<float>(camera.pixelHeight());
}

} // namespace

AutoplayTargets::AutoplayTargets(GameContext& game)
    : _buildings(
          game.GetGroup(Matcher::AllOf({GameComponentsLookup::Building, GameComponentsLookup::SceneObject})
                            .NoneOf({GameComponentsLookup::Dead}))),
      _enemies(game.GetGroup(Matcher::AllOf({GameComponentsLookup::Enemy, GameComponentsLookup::SceneObject})
                                 .NoneOf({GameComponentsLookup::Dead, GameComponentsLookup::Underground}))) {}

const std::vector<AutoplayTarget>& AutoplayTargets::Find(const Camera& camera, int shotLayers) {
    _buildingPositions.clear();
    for (GameEntity* building : _buildings.GetEntities()) {
        if (SceneObject* object = building->sceneObject().instance) {
            _buildingPositions.push_back(object->transform().position());
        }
    }

    _targets.clear();
    const glm::vec3 eye = camera.transform().position();
    for (GameEntity* enemy : _enemies.GetEntities()) {
        SceneObject* body = enemy->sceneObject().instance;
        if (body == nullptr || !body->activeInHierarchy()) {
            continue;
        }
        Collider* collider = HitCollider(*body);
        if (collider == nullptr) {
            continue;
        }
        const glm::vec3 aim = collider->bounds().center;
        const glm::vec3 screen = camera.WorldToScreenPoint(aim);
        if (!OnScreen(screen, camera)) {
            continue;
        }
        const glm::vec3 toAim = aim - eye;
        const float distance = glm::length(toAim);
        RaycastHit hit;
        if (distance > 1e-3f &&
            Physics::Raycast(eye, toAim / distance, hit, distance + 1.0f, shotLayers,
                             QueryTriggerInteraction::Ignore) &&
            hit.collider() != collider) {
            continue; // something else takes the shot first
        }
        float nearest = std::numeric_limits<float>::max();
        for (const glm::vec3& position : _buildingPositions) {
            nearest = std::min(nearest, glm::distance(position, body->transform().position()));
        }
        _targets.push_back(AutoplayTarget{enemy, aim, glm::vec2(screen), nearest});
    }
    return _targets;
}

const AutoplayTarget* AutoplayTargets::Choose(const GameEntity* current) const {
    const AutoplayTarget* best = nullptr;
    const AutoplayTarget* kept = nullptr;
    for (const AutoplayTarget& target : _targets) {
        if (best == nullptr || target.distanceToBuilding < best->distanceToBuilding) {
            best = &target;
        }
        if (target.entity == current) {
            kept = &target;
        }
    }
    if (kept != nullptr && best != nullptr &&
        kept->distanceToBuilding <= best->distanceToBuilding + kKeepTargetMargin) {
        return kept;
    }
    return best;
}

} // namespace Quillon
