#pragma once

#include <string_view>

namespace Quillon {

// The kinds of device the game is built for. Scenes name them in designer fields (PlatformEnable's
// "platforms"), so the names are stored data: add, never rename.
enum class RuntimePlatform {
    LinuxDesktop,
    WindowsDesktop,
    MacDesktop,
    Android,
    IPhone,
};

class Platform {
public:
    Platform() = delete;

    // The platform this build runs on, fixed when it is compiled.
    static RuntimePlatform Current();
    static std::string_view Name(RuntimePlatform platform);
};

} // namespace Quillon
