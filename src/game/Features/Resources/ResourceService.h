#pragma once

#include "game/Features/Resources/Resource.h"
#include "game/Features/Resources/ResourceType.h"

#include <cstdint>

namespace Quillon {

class Contexts;

// The one way the game reads, grants and spends banked amounts (StoredResources). Amounts are
// never clamped to zero: only TryPurchase refuses to go below it. They stop at the int32 limits
// rather than wrap.
class ResourceService {
public:
    explicit ResourceService(Contexts& contexts);

    int GetAmount(ResourceType type) const;
    bool HasAmount(ResourceType type, int amount) const;
    bool HasAmount(Resource worth) const;

    // A negative amount lowers the balance; StoredResources is replaced, which leads to a save.
    void Add(ResourceType currency, int amount);
    void Add(Resource value);
    // No balance check.
    void Substract(ResourceType currencyType, int amount);
    void Substract(Resource value);

    // False, and nothing changes, when the balance is below the price or the price is negative.
    bool TryPurchase(Resource resource);
    bool TryPurchase(ResourceType resType, int amount);

private:
    void Change(ResourceType type, std::int64_t change);

    Contexts& _contexts;
};

} // namespace Quillon
