#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/scene/TemplateRef.h"

#include <glm/vec2.hpp>

namespace Quillon {

// The gun's settings, a plain record inside PlayerConfig. Turret shots read its layers too.
class WeaponConfig {
public:
    // Radius of the swept sphere of a shot, world units.
    float sphereCastRadius = 0.0f;
    // Seconds the barrel needs to spin from rest to full speed, and back.
    float shootDelay = 0.0f;
    // Full barrel speed, degrees per second; firing starts only at this speed.
    float barrelMaxRotationSpeed = 0.0f;
    // Layers that shots hit: what a shot's sweep stops at, walls included.
    LayerMask shootDetectionLayers;
    float gizmoRotationSpeed = 0.0f; // kept for the designers' files; nothing reads it
    // Placed where a shot lands, taken from the pool.
    TemplateRef hitExplosionTemplate;
    // Placed instead where a shot lands on an enemy (blood); the plain hit effect when not set.
    TemplateRef enemyHitExplosionTemplate;
    // Seconds before the hit effect goes back to the pool.
    float hitExplosionDuration = 0.0f;
    // Seconds between two shots.
    float shootInterval = 0.0f;
    // Radius of the random scatter around the first hit point, world units.
    float spread = 0.0f;
    // Damage of one shot to each shootable it hits.
    float damage = 0.0f;
    // Largest tilt of the gun model toward the crosshair, degrees: x turns left/right, y tilts up/down.
    glm::vec2 rotationAngles{0.0f};
};

} // namespace Quillon
