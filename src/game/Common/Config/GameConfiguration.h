#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <memory>
#include <vector>

namespace Quillon {

// All tuning of the game: one configuration asset of each kind.
class GameConfiguration : public ConfigAsset {
public:
    // The first entry that is a T (or derives from it); null when there is none.
    template <class T>
    T* GetConfig() const {
        for (const ConfigRef<ConfigAsset>& entry : configs) {
            if (T* typed = dynamic_cast<T*>(entry.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Replaces the first entry that is a T; appends `config` when there is none.
    template <class T>
    void SetConfig(std::shared_ptr<T> config) {
        for (ConfigRef<ConfigAsset>& entry : configs) {
            if (dynamic_cast<T*>(entry.get()) != nullptr) {
                entry = ConfigRef<ConfigAsset>(std::move(config));
                return;
            }
        }
        configs.emplace_back(std::move(config));
    }

    std::vector<ConfigRef<ConfigAsset>> configs;
};

} // namespace Quillon
