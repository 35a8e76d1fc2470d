/*
 * Lists the enemies a shot could be aimed at and picks one of them. Find rebuilds the list from
 * the entity groups and stores the eye position and shot layers; Choose then sorts that same list
 * and casts rays from the stored eye, so Find has to run first. The pointer Choose returns refers
 * into the list, so it holds only until the next Find or Choose.
 */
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

// The solid collider shots hit on an enemy's body, looked up without making a list each frame.
Collider* HitCollider(const Transform& node) {
    // Depth first, the node before its children. A trigger or disabled collider on this layer does
    // not end the search, which goes on below it.
    if (node.sceneObject().layer() == GameLayers::EnemyHit) {
        if (auto* collider = node.sceneObject().GetComponent<Collider>();
            collider != nullptr && !collider->isTrigger() && collider->isActiveAndEnabled()) {
            return collider;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (Collider* found = HitCollider(*node.GetChild(i))) {
            return found;
        }
    }
    return nullptr;
}

bool OnScreen(glm::vec3 screen, const Camera& camera) {
    // Depth is tested as well, because a point behind the camera can still project to coordinates
    // within the screen.
    return screen.z > camera.nearClipPlane() && screen.x >= 0 && screen.y >= 0 &&
           screen.x <= static_cast<float>(camera.pixelWidth()) &&
           screen.y <= static_cast<float>(camera.pixelHeight());
}

} // namespace

// Entities that gain Dead, or Underground for enemies, drop out of these groups, so Find does not
// test for them.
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
    _eye = camera.transform().position();
    _shotLayers = shotLayers;
    for (GameEntity* enemy : _enemies.GetEntities()) {
        SceneObject* body = enemy->sceneObject().instance;
        if (body == nullptr || !body->activeInHierarchy()) {
            continue;
        }
        Collider* collider = HitCollider(body->transform());
        if (collider == nullptr) {
            continue;
        }
        const glm::vec3 aim = collider->bounds().center;
        const glm::vec3 screen = camera.WorldToScreenPoint(aim);
        if (!OnScreen(screen, camera)) {
            continue;
        }
        // With no building standing this stays at the float maximum for each enemy, so they all
        // tie and their order after sorting is unspecified.
        float nearest = std::numeric_limits<float>::max();
        for (const glm::vec3& position : _buildingPositions) {
            // Measured from the body's own position, not from the aim point on its collider.
            nearest = std::min(nearest, glm::distance(position, body->transform().position()));
        }
        _targets.push_back(AutoplayTarget{enemy, aim, glm::vec2(screen), nearest, collider});
    }
    return _targets;
}

// A ray that hits nothing counts as a clear view; one stopped by a different collider does not.
// The cast runs one unit past the aim point, since the centre of the bounds need not lie on the
// collider's surface. The 1e-3 test comes first so that the direction is not divided by a length
// near zero.
bool AutoplayTargets::Visible(const AutoplayTarget& target) const {
    const glm::vec3 toAim = target.aimPoint - _eye;
    const float distance = glm::length(toAim);
    RaycastHit hit;
    // Nothing a shot would hit first stands in the way.
    return distance <= 1e-3f ||
           !Physics::Raycast(_eye, toAim / distance, hit, distance + 1.0f, _shotLayers,
                             QueryTriggerInteraction::Ignore) ||
           hit.collider() == target.collider;
}

// The current entity is only compared by address, so it may be null or no longer listed.
const AutoplayTarget* AutoplayTargets::Choose(const GameEntity* current) {
    // Nearest a building first; only as many line-of-sight checks as it takes to find one in view.
    std::sort(_targets.begin(), _targets.end(), [](const AutoplayTarget& a, const AutoplayTarget& b) {
        return a.distanceToBuilding < b.distanceToBuilding;
    });
    const AutoplayTarget* best = nullptr;
    for (const AutoplayTarget& target : _targets) {
        if (Visible(target)) {
            best = &target;
            break;
        }
    }
    if (best == nullptr || best->entity == current) {
        return best;
    }
    for (const AutoplayTarget& target : _targets) {
        // Keeps the bot from flickering between targets at similar distances. With the best at 10,
        // a visible current target at 12.5 is kept; at 13.5 it exceeds 10 + 3, and as the list is
        // sorted, nothing later can qualify either.
        if (target.distanceToBuilding > best->distanceToBuilding + kKeepTargetMargin) {
            break;
        }
        if (target.entity == current && Visible(target)) {
            return &target;
        }
    }
    return best;
}

} // namespace Quillon
