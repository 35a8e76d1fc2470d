#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// What kind of thing an Item grants; an asset used as an identity.
class ItemType : public ConfigAsset {};

} // namespace Quillon
