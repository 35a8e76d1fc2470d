/*
 * Reads and changes the banked amounts in the meta context's StoredResources. Add and Substract
 * both end in Change, which finds the entry, adds with saturation and replaces the component;
 * TryPurchase checks price and balance before going through Substract. InitResourceSystem has to
 * fill the map before any of this is used.
 */
#include "game/Features/Resources/ResourceService.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceAmount.h"
#include "platform/async/Log.h"

#include <stdexcept>
#include <string>

namespace Quillon {

namespace {
// Initialisation puts every type into the map; operations only change amounts.
int& AmountIn(std::map<ResourceType, int>& values, ResourceType type) {
    auto found = values.find(type);
    if (found == values.end()) {
        throw std::logic_error(std::string("ResourceService: StoredResources has no ") + ToString(type) +
                               " entry (InitResourceSystem has not run?)");
    }
    return found->second;
}
} // namespace

ResourceService::ResourceService(Contexts& contexts) : _contexts(contexts) {}

int ResourceService::GetAmount(ResourceType type) const {
    return AmountIn(_contexts.meta->storedResources().values, type);
}

bool ResourceService::HasAmount(ResourceType type, int amount) const {
    return GetAmount(type) >= amount;
}

bool ResourceService::HasAmount(Resource worth) const {
    return HasAmount(worth.resourceType, worth.amount);
}

void ResourceService::Add(ResourceType currency, int amount) {
    Change(currency, amount);
}

void ResourceService::Add(Resource value) {
    Add(value.resourceType, value.amount);
}

void ResourceService::Substract(ResourceType currencyType, int amount) {
    // Widened before the minus sign, because negating -2147483648 does not fit in an int.
    Change(currencyType, -std::int64_t{amount});
}

void ResourceService::Substract(Resource value) {
    Substract(value.resourceType, value.amount);
}

bool ResourceService::TryPurchase(Resource resource) {
    return TryPurchase(resource.resourceType, resource.amount);
}

bool ResourceService::TryPurchase(ResourceType resType, int amount) {
    if (amount < 0) {
        // A negative price would grant instead of spend.
        Log::Warning("ResourceService: TryPurchase of " + std::to_string(amount) + " " + ToString(resType) +
                     " refused: the price is negative");
        return false;
    }
    // A balance equal to the price is enough: 50 coins pay a price of 50 and leave 0. With a
    // balance of -3 even a price of 0 is refused.
    if (GetAmount(resType) < amount) {
        return false;
    }
    Substract(resType, amount);
    return true;
}

void ResourceService::Change(ResourceType type, std::int64_t change) {
    MetaContext& meta = *_contexts.meta;
    std::map<ResourceType, int>& values = meta.storedResources().values;
    // A missing entry throws here, before anything has changed.
    int& amount = AmountIn(values, type);
    // Adding 10 to 2147483640 gives 2147483647, not a wrapped negative number.
    amount = AddToAmount(amount, change);
    // Replacing is what tells the reactive systems and the widgets.
    meta.ReplaceStoredResources(values);
}

} // namespace Quillon
