#pragma once

#include "game/Common/Utilities/SpriteDictionary.h"
#include "game/Core/Boot/InstallerAsset.h"
#include "platform/scene/ConfigRef.h"

namespace Quillon {

// Binds its sprite dictionary as the one instance that views ask for.
class SpriteDictionaryInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;

    ConfigRef<SpriteDictionary> dictionary;
};

} // namespace Quillon
