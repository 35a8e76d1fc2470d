/*
 * Picks an index at random in proportion to integer weights. Both GetRandomIndex overloads add up
 * the weights, draw a roll below that total and let IndexOfRoll turn it into an index; they differ
 * only in the source of the roll.
 */
#include "game/Common/Utilities/WeightedRandomConfig.h"

#include "platform/app/Random.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(WeightedRandomConfig::Weight, field("value", &WeightedRandomConfig::Weight::value),
                       field("weight", &WeightedRandomConfig::Weight::weight))
QUILLON_REFLECT(WeightedRandomConfig, field("weights", &WeightedRandomConfig::weights))

int WeightedRandomConfig::sum() const {
    int total = 0;
    for (const Weight& entry : weights) {
        total += entry.weight;
    }
    return total;
}

int WeightedRandomConfig::GetRandomIndex() const {
    const int total = sum();
    // Index 0 comes back even for an empty list, so a caller must check for entries before using
    // it.
    if (total <= 0) {
        return 0;
    }
    return IndexOfRoll(Random::Range(0, total));
}

int WeightedRandomConfig::GetRandomIndex(RandomNumberGenerator& random) const {
    const int total = sum();
    if (total <= 0) {
        return 0;
    }
    return IndexOfRoll(random.Range(0, total));
}

int WeightedRandomConfig::IndexOfRoll(int roll) const {
    int runningTotal = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningTotal += weights[i].weight;
        // Weights 2, 0, 3 total 5: rolls 0 and 1 give index 0, rolls 2 to 4 give index 2. The zero
        // weight never raises the total, so it is never picked.
        if (runningTotal > roll) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace Quillon
