#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The resource systems of the fixed-step tree, after the collectibles and before saving.
class ResourceSystems final : public InjectableFeature {
public:
    explicit ResourceSystems(Contexts& contexts);
};

} // namespace Quillon
