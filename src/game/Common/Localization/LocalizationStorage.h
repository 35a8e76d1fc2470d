#pragma once

#include "game/Common/Localization/LocalizationElement.h"
#include "platform/reflect/ConfigAsset.h"

#include <vector>

namespace Quillon {

// The table of translations: designer field "localizations", a list of elements.
class LocalizationStorage : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~LocalizationStorage() override;

    std::vector<LocalizationElement> localizations;
};

} // namespace Quillon
