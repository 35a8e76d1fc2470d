#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <vector>

namespace Quillon {

// A named token: flags are compared by asset, one shared instance per name.
class ScriptableFlag : public ConfigAsset {
public:
    ~ScriptableFlag() override;
};

// The flags that are on.
class ActiveFlags : public ConfigAsset {
public:
    ~ActiveFlags() override;

    std::vector<ConfigRef<ScriptableFlag>> list;
};

} // namespace Quillon
