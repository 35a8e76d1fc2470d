/*
 * Registers the names by which reflection reaches the fields of levels, zones and the zone list,
 * from the nested types up to the asset.
 */
#include "game/Features/Level/ZoneList.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(LevelConfig, field("sceneName", &LevelConfig::sceneName))
QUILLON_REFLECT_STRUCT(ZoneConfig, field("levels", &ZoneConfig::levels))
QUILLON_REFLECT(ZoneList, field("loopAgainFrom", &ZoneList::loopAgainFrom),
                field("loopRandom", &ZoneList::loopRandom), field("zones", &ZoneList::zones))

ZoneList::~ZoneList() = default;

} // namespace Quillon
