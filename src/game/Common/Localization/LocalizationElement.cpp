/*
 * Registers the fields of a translated text and gives access to them by language. Reading and
 * writing share one switch that maps a language to its string, so the two cannot disagree about
 * which member a language uses.
 */
#include "game/Common/Localization/LocalizationElement.h"

#include "platform/reflect/Reflect.h"

#include <utility>

namespace Quillon {

QUILLON_REFLECT_STRUCT(
    LocalizationElement, field("code", &LocalizationElement::code),
    field("textEN_US", &LocalizationElement::textEN_US), field("textZHT", &LocalizationElement::textZHT),
    field("textPL", &LocalizationElement::textPL), field("textDE", &LocalizationElement::textDE),
    field("textFR", &LocalizationElement::textFR), field("textES", &LocalizationElement::textES),
    field("textPTBR", &LocalizationElement::textPTBR), field("textKO", &LocalizationElement::textKO),
    field("textRU", &LocalizationElement::textRU), field("textJA", &LocalizationElement::textJA),
    field("textIT", &LocalizationElement::textIT), field("textZHS", &LocalizationElement::textZHS))

namespace {
// Points into the element itself, so the pointer lasts only as long as the element. There is no
// default case: None and values outside the enumeration both fall through to null, which the
// callers must check. A new language needs a case here as well as a field.
std::string* LanguageField(LocalizationElement& element, Language language) {
    switch (language) {
    case Language::en_US:
        return &element.textEN_US;
    case Language::PL:
        return &element.textPL;
    case Language::DE:
        return &element.textDE;
    case Language::FR:
        return &element.textFR;
    case Language::ES:
        return &element.textES;
    case Language::PTBR:
        return &element.textPTBR;
    case Language::ZHT:
        return &element.textZHT;
    case Language::KO:
        return &element.textKO;
    case Language::RU:
        return &element.textRU;
    case Language::JA:
        return &element.textJA;
    case Language::IT:
        return &element.textIT;
    case Language::ZHS:
        return &element.textZHS;
    case Language::None:
        break;
    }
    return nullptr;
}
} // namespace

const std::string& LocalizationElement::Localize(Language language) const {
    // Localize returns a reference, so the empty result needs storage that outlives the call.
    static const std::string kEmpty;
    // The const_cast lets the const reader share LanguageField with SetText; the string is only
    // read here.
    const std::string* text = LanguageField(const_cast<LocalizationElement&>(*this), language);
    return text != nullptr ? *text : kEmpty;
}

void LocalizationElement::SetText(Language language, std::string value) {
    if (std::string* text = LanguageField(*this, language)) {
        *text = std::move(value);
    }
}

} // namespace Quillon
