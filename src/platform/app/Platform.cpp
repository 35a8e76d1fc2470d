/*
 * Picks the platform by preprocessor branches, so one return is compiled into each build, and maps
 * platform values to their names. Android is tested by its own macro because it would otherwise
 * fall through to the LinuxDesktop branch.
 */
#include "platform/app/Platform.h"

#include "platform/reflect/Reflect.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Quillon {

QUILLON_REFLECT_ENUM(RuntimePlatform, LinuxDesktop, WindowsDesktop, MacDesktop, Android, IPhone)

RuntimePlatform Platform::Current() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::MacDesktop;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::WindowsDesktop;
#else
    return RuntimePlatform::LinuxDesktop;
#endif
}

std::string_view Platform::Name(RuntimePlatform platform) {
    // Without a default case, compilers can warn about an enumerator that has no name here; a
    // value outside the enum falls out to "Unknown".
    switch (platform) {
    case RuntimePlatform::LinuxDesktop:
        return "LinuxDesktop";
    case RuntimePlatform::WindowsDesktop:
        return "WindowsDesktop";
    case RuntimePlatform::MacDesktop:
        return "MacDesktop";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IPhone";
    }
    return "Unknown";
}

} // namespace Quillon
