#pragma once

#include "platform/ecs/Group.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Quillon {

class Camera;
class Collider;
class GameContext;
class GameEntity;

// A zombie the bot may shoot: where to aim (the centre of its hit collider) and how close it is
// to the nearest standing building.
struct AutoplayTarget {
    GameEntity* entity = nullptr;
    glm::vec3 aimPoint{0.0f};
    glm::vec2 screenPoint{0.0f};
    float distanceToBuilding = 0.0f;
    const Collider* collider = nullptr;
};

// The living zombies the bot may aim at: risen, in front of the camera and on screen; whether
// anything a shot would hit first (`shotLayers`) hides one is checked as it is chosen.
class AutoplayTargets {
public:
    explicit AutoplayTargets(GameContext& game);

    const std::vector<AutoplayTarget>& Find(const Camera& camera, int shotLayers);
    // The one closest to a building; the current target is kept while it stays a candidate and
    // is not much further than the best, so the aim does not flicker between two.
    const AutoplayTarget* Choose(const GameEntity* current);

private:
    bool Visible(const AutoplayTarget& target) const;

    Group<GameEntity>& _buildings;
    Group<GameEntity>& _enemies;
    std::vector<glm::vec3> _buildingPositions;
    std::vector<AutoplayTarget> _targets;
    glm::vec3 _eye{0.0f};
    int _shotLayers = 0;
};

} // namespace Quillon
