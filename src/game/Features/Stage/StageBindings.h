#pragma once

namespace Quillon {

class GameContext;
class GameEntity;
class SceneObjectEntity;

// The Game entity of a sector, stage or spawn-point binding; a clear error naming `user` and the
// object when the binding has none (its object is not started yet or was destroyed).
GameEntity& BoundEntity(const SceneObjectEntity* binding, const char* user);

// The level's game board, which holds SectorsOrder; a clear error naming `user` when there is none.
GameEntity& GameBoardEntity(GameContext& game, const char* user);

// The stage that is current in the current sector; null when there is none (no sector, a sector
// change under way, or its entity is gone).
GameEntity* CurrentStageEntity(GameContext& game);

// Sets Started on the stage that is current in the current sector at this moment; nothing when
// there is no such stage (a sector change is under way).
void StartCurrentStage(GameContext& game);

} // namespace Quillon
