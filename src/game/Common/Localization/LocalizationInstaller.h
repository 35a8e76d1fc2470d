#pragma once

#include "game/Common/Localization/Language.h"
#include "game/Core/Boot/InstallerAsset.h"
#include "platform/scene/ConfigRef.h"

#include <vector>

namespace Quillon {

class LocalizationService;
class LocalizationStorage;

// Binds the languages of the build, the LocalizationService (made at once, so the first run
// stores the device's language during start-up) and the table of translations.
class LocalizationInstaller final : public InstallerAsset {
public:
    void InstallBindings(DiContainer& container) override;

    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;
    ConfigRef<LocalizationStorage> localizationStorage;
};

} // namespace Quillon
