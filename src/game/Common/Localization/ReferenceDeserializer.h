#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class AssetDatabase;

// How the offline import tool turns a serialised reference into an asset. This one reads the text
// as a configuration asset's name; tools derive others.
class ReferenceStrategy : public ConfigAsset {
public:
    ~ReferenceStrategy() override;
    virtual std::shared_ptr<ConfigAsset> GetReference(AssetDatabase& assets, std::string_view propertyType,
                                                      std::string_view serialized) const;
};

// The strategy per property type, for the same tool: the first pair naming the type, otherwise the
// default.
class ReferenceDeserializer : public ConfigAsset {
public:
    struct TypeStrategy {
        std::string typeName;
        ConfigRef<ReferenceStrategy> strategy;
    };

    ~ReferenceDeserializer() override;

    // Null when no strategy applies or the strategy finds nothing.
    std::shared_ptr<ConfigAsset> GetReference(AssetDatabase& assets, std::string_view propertyType,
                                              std::string_view serialized) const;
    const ReferenceStrategy* StrategyFor(std::string_view propertyType) const;

    ConfigRef<ReferenceStrategy> defaultStrategy;
    std::vector<TypeStrategy> typeStrategies;
};

} // namespace Quillon
