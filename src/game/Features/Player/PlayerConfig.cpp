/*
 * Registers the player's tuning with the reflection layer and gives the config its out-of-line
 * destructor. The crosshair and weapon structs are registered first, then the config that holds
 * one of each. Each entry pairs a text name with a member pointer, which is how a value found by
 * name reaches its member.
 */
#include "game/Features/Player/PlayerConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

// The text names stand apart from the C++ ones, so renaming a member leaves its string as it was,
// and editing a string changes the name the field is known by. Odd spellings such as zoomInspeed
// and dumping therefore have to stay as they are wherever data uses them. A member added to one of
// these types needs an entry of its own here to be registered.
QUILLON_REFLECT_STRUCT(CrosshairConfig, field("freeSpeed", &CrosshairConfig::freeSpeed),
                       field("zoomInspeed", &CrosshairConfig::zoomInspeed),
                       field("zoomOutspeed", &CrosshairConfig::zoomOutspeed),
                       field("dumping", &CrosshairConfig::dumping),
                       field("recenterOnZoomOut", &CrosshairConfig::recenterOnZoomOut))
QUILLON_REFLECT_STRUCT(WeaponConfig, field("sphereCastRadius", &WeaponConfig::sphereCastRadius),
                       field("shootDelay", &WeaponConfig::shootDelay),
                       field("barrelMaxRotationSpeed", &WeaponConfig::barrelMaxRotationSpeed),
                       field("shootDetectionLayers", &WeaponConfig::shootDetectionLayers),
                       field("gizmoRotationSpeed", &WeaponConfig::gizmoRotationSpeed),
                       field("hitExplosionTemplate", &WeaponConfig::hitExplosionTemplate),
                       field("hitExplosionDuration", &WeaponConfig::hitExplosionDuration),
                       field("enemyHitExplosionTemplate", &WeaponConfig::enemyHitExplosionTemplate),
                       field("shootInterval", &WeaponConfig::shootInterval),
                       field("spread", &WeaponConfig::spread), field("damage", &WeaponConfig::damage),
                       field("rotationAngles", &WeaponConfig::rotationAngles))
QUILLON_REFLECT(PlayerConfig, field("crosshairConfig", &PlayerConfig::crosshairConfig),
                field("weaponConfig", &PlayerConfig::weaponConfig),
                field("helicopterSpeed", &PlayerConfig::helicopterSpeed),
                field("helicopterPathDetectDistance", &PlayerConfig::helicopterPathDetectDistance),
                field("isSlowingWhenAiming", &PlayerConfig::isSlowingWhenAiming),
                field("pathAimTimeScaleMinMax", &PlayerConfig::pathAimTimeScaleMinMax),
                field("pathAnimTimeScaleDumping", &PlayerConfig::pathAnimTimeScaleDumping))

PlayerConfig::~PlayerConfig() = default;

} // namespace Quillon
