/*
 * Registers the names of the Language values with the reflection system.
 */
#include "game/Common/Localization/Language.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(Language, en_US, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None)

} // namespace Quillon
