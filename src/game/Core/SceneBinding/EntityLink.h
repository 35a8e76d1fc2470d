#pragma once

namespace Quillon {

class GameEntity;
class SceneObject;

// The link from a scene object to the Game entity it stands for (the spawn links enemy bodies, so
// a collider found by a physics query leads back to its enemy). The link is a checked handle: it
// reads as none once the entity is destroyed or reused, so a pooled body never answers for the
// entity of its previous take.
void LinkEntity(SceneObject& object, GameEntity& entity);
void UnlinkEntity(SceneObject& object);

// The linked entity, or null when the object has no link or its entity is gone.
GameEntity* LinkedEntity(const SceneObject& object);

} // namespace Quillon
