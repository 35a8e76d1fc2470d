/*
 * Builds the JSON text of scene objects for the explosives tests: a barrel described by a
 * BarrelLayout, and an enemy on a kinematic body. Each function returns a single object without a
 * surrounding scene, so the caller has to put it in an "objects" list before loading it. Names are
 * spliced in unescaped and must hold no quotes or backslashes.
 */
#pragma once

#include "game/Features/Turrets/TurretScenes.h"

#include <string>

namespace Quillon::Testing {

struct BarrelLayout {
    std::string name = "Barrel";
    glm::vec3 position{0.0f};
    float radius = 3.0f;
    float health = 20.0f;
    float force = 500.0f;
};

// An explosive barrel: shootable, with health, a kinematic rigid body, a collider on the explosive
// layer and explosion particles.
inline std::string BarrelObject(const BarrelLayout& b) {
    // The name also forms the particle child's id: "Barrel" gives "BarrelBlast", which
    // explosionParticles refers to. Two barrels in one scene therefore need different names, or
    // their ids collide.
    return R"({"name": ")" + b.name + R"(", "layer": 11, "position": )" + JsonVector(b.position) + R"(,
        "components": [
            {"type": "SceneObjectEntity",
             "componentProcessors": ["AddExplosiveComponent", "AddShootableComponent", "AddRigidBodyComponent"]},
            {"type": "AddHealthComponent", "health": )" +
           std::to_string(b.health) + R"(},
            {"type": "AddExplosiveForceComponent", "force": )" +
           std::to_string(b.force) + R"(},
            {"type": "AddExplosiveRadiusComponent", "radius": )" +
           std::to_string(b.radius) + R"(},
            {"type": "Rigidbody", "mass": 10, "isKinematic": true},
            {"type": "BoxCollider", "size": [0.8, 1.2, 0.8], "center": [0, 0.6, 0]},
            {"type": "ExplosiveBehaviour", "explosionParticles": {"ref": ")" +
           b.name + R"(Blast", "component": "ParticleSystem"}}],
        "children": [{"name": "Blast", "id": ")" +
           b.name +
           R"(Blast", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]}]})";
}

// An enemy body carried by a kinematic rigid body, as the navigation agent moves it.
inline std::string KinematicEnemyObject(const std::string& name, glm::vec3 position) {
    // The box is 2 high and centred at 1, so position is where the enemy's feet stand.
    return R"({"name": ")" + name + R"(", "layer": 9, "position": )" + JsonVector(position) + R"(,
        "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "BoxCollider", "size": [0.6, 2, 0.6], "center": [0, 1, 0]}]})";
}

} // namespace Quillon::Testing
