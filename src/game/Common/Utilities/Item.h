#pragma once

#include "game/Common/Utilities/ItemType.h"
#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

namespace Quillon {

// Something that can be granted to the player; the assets deriving from it say what Grant gives.
class Item : public ConfigAsset {
public:
    ConfigRef<ItemType> type;

    virtual void Grant() {}
};

} // namespace Quillon
