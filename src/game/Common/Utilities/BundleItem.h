#pragma once

#include "game/Common/Utilities/Item.h"
#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <vector>

namespace Quillon {

// Several items granted together, in order.
class BundleItem : public ConfigAsset {
public:
    std::vector<ConfigRef<Item>> items;

    void Grant();
};

} // namespace Quillon
