#include "game/Features/Resources/ResourceService.h"

#include "game/Core/Entities/Generated/Contexts.h"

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
    MetaContext& meta = *_contexts.meta;
    std::map<ResourceType, int>& values = meta.storedResources().values;
    AmountIn(values, currency) += amount;
    // Replacing is what tells the reactive systems and the widgets.
    meta.ReplaceStoredResources(values);
}

void ResourceService::Add(Resource value) {
    Add(value.resourceType, value.amount);
}

void ResourceService::Substract(ResourceType currencyType, int amount) {
    Add(currencyType, -amount);
}

void ResourceService::Substract(Resource value) {
    Substract(value.resourceType, value.amount);
}

bool ResourceService::TryPurchase(Resource resource) {
    return TryPurchase(resource.resourceType, resource.amount);
}

bool ResourceService::TryPurchase(ResourceType resType, int amount) {
    if (GetAmount(resType) < amount) {
        return false;
    }
    Substract(resType, amount);
    return true;
}

} // namespace Quillon
