#pragma once

#include "game/Common/Utilities/RandomNumberGenerator.h"
#include "platform/reflect/ConfigAsset.h"

#include <vector>

namespace Quillon {

// A weighted pick among entries: entry i comes up with probability weight_i / sum.
class WeightedRandomConfig : public ConfigAsset {
public:
    struct Weight {
        float value = 0;
        int weight = 0;
    };

    std::vector<Weight> weights;

    // The total of the weights, derived from them so it can never be stale.
    int sum() const;

    // r uniform in [0, sum) from the engine's random source (Random), then IndexOfRoll(r); 0 when
    // the weights sum to nothing.
    int GetRandomIndex() const;
    // The same with r from `random`.
    int GetRandomIndex(RandomNumberGenerator& random) const;
    // Walks the entries adding weights; the first index whose running total exceeds `roll`, else 0.
    int IndexOfRoll(int roll) const;
};

} // namespace Quillon
