/*
 * Builds scene descriptions as JSON text for the turret tests. Each object function returns one
 * complete object, and SceneOf joins them into a scene that can be loaded. Names and numbers are
 * pasted in unescaped, so a name must not contain quotes or backslashes.
 */
#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Quillon::Testing {

// Numbers are written with six decimals, so 1.5 becomes 1.500000 and anything finer is lost.
inline std::string JsonVector(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// An enemy body as the spawn places it: a bound, shootable enemy with a solid collider on the enemy
// layer, two units tall.
inline std::string EnemyObject(const std::string& name, glm::vec3 position) {
    // The collider's center is one unit up and its height is two, so the body spans y 0 to 2 above
    // the given position, which marks the feet.
    return R"({"name": ")" + name + R"(", "layer": 9, "position": )" + JsonVector(position) + R"(,
        "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "BoxCollider", "size": [0.6, 2, 0.6], "center": [0, 1, 0]}]})";
}

// Defaults describe a complete turret; a test names only what differs, as in a capacity of 4.
struct TurretLayout {
    std::string name = "Turret";
    glm::vec3 position{0.0f};
    float detectionRadius = 10.0f;
    int capacity = 3;
    // When false, only the component pointing at the sphere is left out; the child object with its
    // collider is still written.
    bool withDetectionSphere = true;
};

// A turret building facing +z: health, capacity, a detection sphere of the given radius, a cannon
// one unit up with muzzle particles, and explosion particles. Object ids start with the name.
inline std::string TurretObject(const TurretLayout& t) {
    // Prefixes the ids of the children, such as TurretCannon, which the references below must
    // match exactly. Two turrets in one scene therefore need different names.
    const std::string id = t.name;
    std::string detection;
    if (t.withDetectionSphere) {
        // The trailing comma belongs to this piece, so leaving it empty keeps the component list
        // valid.
        detection = R"({"type": "AddDetectionSphereComponent", "sphereCollider": {"ref": ")" + id +
                    R"(Detection", "component": "SphereCollider"}},)";
    }
    // The muzzle is a child of the cannon and disappears with it on death, while the explosion
    // hangs directly under the turret and can still play.
    return R"({"name": ")" + t.name + R"(", "layer": 10, "position": )" + JsonVector(t.position) + R"(,
        "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddTurretComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "AddBuildingEnemyCapacityComponent", "enemyCapacity": )" +
           std::to_string(t.capacity) + R"(},
            )" +
           detection + R"(
            {"type": "AddTurretCannonComponent", "cannon": {"ref": ")" +
           id + R"(Cannon"}},
            {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0.5, 0]},
            {"type": "TurretBehaviour",
             "shootParticles": {"ref": ")" +
           id + R"(Muzzle", "component": "ParticleSystem"},
             "explosionParticles": {"ref": ")" +
           id + R"(Explosion", "component": "ParticleSystem"},
             "hideOnDeath": [{"ref": ")" +
           id + R"(Cannon"}]}],
        "children": [
            {"name": "Detection", "id": ")" +
           id + R"(Detection", "components": [
                {"type": "SphereCollider", "enabled": false, "isTrigger": true, "radius": )" +
           std::to_string(t.detectionRadius) + R"(}]},
            {"name": "Cannon", "id": ")" +
           id + R"(Cannon", "position": [0, 1, 0], "children": [
                {"name": "Muzzle", "id": ")" +
           id + R"(Muzzle", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
            {"name": "Explosion", "id": ")" +
           id +
           R"(Explosion", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]}]})";
}

// A solid wall on the default layer, across the z axis.
inline std::string WallObject(const std::string& name, glm::vec3 position) {
    // Half a unit thick along z, so it can stand between a turret facing +z and an enemy ahead of
    // it.
    return R"({"name": ")" + name + R"(", "layer": 0, "position": )" + JsonVector(position) + R"(,
        "components": [{"type": "BoxCollider", "size": [6, 6, 0.5]}]})";
}

inline std::string SceneOf(const std::vector<std::string>& objects) {
    std::string json = R"({"objects": [)";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The separator goes before every object but the first, so one object gets no comma and an
        // empty list gives an empty array.
        json += (i ? ", " : "") + objects[i];
    }
    return json + "]}";
}

} // namespace Quillon::Testing
