#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <vector>

namespace Quillon {

// One A/B cohort: configuration assets that replace the default's of the same exact type. The
// asset's name is the cohort's name.
class ConfigVariant : public ConfigAsset {
public:
    std::vector<ConfigRef<ConfigAsset>> overrides;
};

} // namespace Quillon
