#pragma once

#include "game/Common/Localization/Language.h"

#include <string>

namespace Quillon {

// One translated text: its code and one text per language.
struct LocalizationElement {
    std::string code;
    std::string textEN_US;
    std::string textZHT;
    std::string textPL;
    std::string textDE;
    std::string textFR;
    std::string textES;
    std::string textPTBR;
    std::string textKO;
    std::string textRU;
    std::string textJA;
    std::string textIT;
    std::string textZHS;

    // The text of `language`; empty for None or a value outside the enumeration.
    const std::string& Localize(Language language) const;
    // Sets the text of `language`; nothing for None.
    void SetText(Language language, std::string value);
};

} // namespace Quillon
