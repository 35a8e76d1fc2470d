// Designers name enemy kinds in spawn data and spawn points: "Zombie", "BigZombie".
#include "game/Features/Enemies/EnemyType.h"

#include "platform/reflect/Reflect.h"

QUILLON_REFLECT_ENUM(Quillon::EnemyType, Zombie, BigZombie)
