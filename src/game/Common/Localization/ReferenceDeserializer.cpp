/*
 * Resolves a serialised reference to a configuration asset in two steps: a strategy is picked by
 * the property's type name, then that strategy turns the text into an asset. A missing strategy,
 * an empty text and a failed load all come back as a null pointer, so a caller has one result to
 * test.
 */
#include "game/Common/Localization/ReferenceDeserializer.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/AssetDatabase.h"

#include <exception>

namespace Quillon {

QUILLON_REFLECT(ReferenceStrategy)
using ReferenceTypeStrategy = ReferenceDeserializer::TypeStrategy;
QUILLON_REFLECT_STRUCT(ReferenceTypeStrategy,
                       field("typeName", &ReferenceDeserializer::TypeStrategy::typeName),
                       field("strategy", &ReferenceDeserializer::TypeStrategy::strategy))
QUILLON_REFLECT(ReferenceDeserializer, field("defaultStrategy", &ReferenceDeserializer::defaultStrategy),
                field("typeStrategies", &ReferenceDeserializer::typeStrategies))

ReferenceStrategy::~ReferenceStrategy() = default;
ReferenceDeserializer::~ReferenceDeserializer() = default;

std::shared_ptr<ConfigAsset> ReferenceStrategy::GetReference(AssetDatabase& assets, std::string_view,
                                                             std::string_view serialized) const {
    if (serialized.empty()) {
        return nullptr;
    }
    try {
        return assets.GetConfig(std::string(serialized));
    } catch (const std::exception&) {
        return nullptr; // no such asset, or one that does not load: no reference
    }
}

const ReferenceStrategy* ReferenceDeserializer::StrategyFor(std::string_view propertyType) const {
    for (const TypeStrategy& pair : typeStrategies) {
        if (pair.typeName == propertyType) {
            // A matching pair ends the search even when its strategy is null: that type then
            // resolves to null and does not fall back to defaultStrategy.
            return pair.strategy.get();
        }
    }
    return defaultStrategy.get();
}

std::shared_ptr<ConfigAsset> ReferenceDeserializer::GetReference(AssetDatabase& assets,
                                                                 std::string_view propertyType,
                                                                 std::string_view serialized) const {
    const ReferenceStrategy* strategy = StrategyFor(propertyType);
    // The property type is handed on although the base strategy ignores it, so a derived strategy
    // can still decide by it.
    return strategy != nullptr ? strategy->GetReference(assets, propertyType, serialized) : nullptr;
}

} // namespace Quillon
