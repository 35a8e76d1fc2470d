/*
 * Checks a designer-set speed factor and puts it on the entity, refusing bad values with an error
 * that names the object.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpeedFactorComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Quillon {

QUILLON_REFLECT(AddEnemySpeedFactorComponent, field("factor", &AddEnemySpeedFactorComponent::factor))

void AddEnemySpeedFactorComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // The finite test is needed because NaN < 0 is false and would slip past the second check. So
    // 0 and 0.6 pass, while -0.1, NaN and infinity throw.
    if (!std::isfinite(factor) || factor < 0.0f) {
        throw std::runtime_error("object \"" + sceneObject().path() +
                                 "\": AddEnemySpeedFactorComponent: field \"factor\" must be a number of at "
                                 "least 0, got " +
                                 std::to_string(factor));
    }
    goe.Entity()->ReplaceEnemySpeedFactor(factor);
}

} // namespace Quillon
