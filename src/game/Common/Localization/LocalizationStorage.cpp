/*
 * Registers the translation table's one field and defines its destructor out of line.
 */
#include "game/Common/Localization/LocalizationStorage.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(LocalizationStorage, field("localizations", &LocalizationStorage::localizations))

LocalizationStorage::~LocalizationStorage() = default;

} // namespace Quillon
