#pragma once

#include <optional>
#include <string>

namespace Quillon {

// The language the device's user prefers, as a code: the language in lower case, then "-" and the
// region in upper case when the device names one ("de", "pt-BR", "zh-TW"); empty when unknown.
class DeviceLanguage {
public:
    // The override when one is set, otherwise the device's first preferred locale.
    static std::string Current();
    // The device's own answer (SDL's preferred locales), ignoring any override.
    static std::string FromSystem();
    // A simulated device (the command line's --language, tests); nullopt asks the device again.
    static void SetOverride(std::optional<std::string> code);
    static const std::optional<std::string>& override();
};

} // namespace Quillon
