"""The game's physics layers (src/game/Features/Physics/GameLayers.h) that level objects sit on."""

DEFAULT = 0
GROUND = 8
BUILDING = 10
ROUTE = 12
