/*
 * Builds a language code from an override or, without one, from the first locale SDL reports. The
 * override lives in one function-local static, and no result is cached, so a changed override
 * shows on the next Current().
 */
#include "platform/app/DeviceLanguage.h"

#include <SDL.h>

#include <cctype>
#include <utility>

namespace Quillon {

namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> code;
    return code;
}
} // namespace

std::string DeviceLanguage::Current() {
    if (const auto& code = Override()) {
        return *code;
    }
    return FromSystem();
}

std::string DeviceLanguage::FromSystem() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return {};
    }
    std::string code;
    // SDL ends its list with an entry whose language is null, so an empty list yields an empty
    // code. Otherwise "PT" and "br" become "pt-BR".
    if (locales[0].language != nullptr) {
        for (const char* c = locales[0].language; *c != '\0'; ++c) {
            // A plain char may be negative, which std::tolower does not accept, hence the cast.
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        if (locales[0].country != nullptr && *locales[0].country != '\0') {
            code += '-';
            for (const char* c = locales[0].country; *c != '\0'; ++c) {
                code += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            }
        }
    }
    SDL_free(locales);
    return code;
}

void DeviceLanguage::SetOverride(std::optional<std::string> code) {
    Override() = std::move(code);
}

const std::optional<std::string>& DeviceLanguage::override() {
    return Override();
}

} // namespace Quillon
