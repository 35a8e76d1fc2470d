#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class Application;

// What the device answers for one run of the host, set up for its length and undone after it:
// the language (DeviceLanguage), the wall clock (DateTime) and the opening of addresses (OpenURL).
// A simulated device (`simulated`) has a clock that starts at `startTime` and follows the
// application's unscaled time, and records addresses instead of opening them: each prints
// "open url: <url>". A real one reads the system clock and hands addresses to the desktop.
class HostDevice {
public:
    HostDevice(Application& application, bool simulated, std::optional<std::string> language,
               std::optional<std::string> startTime);
    ~HostDevice();
    HostDevice(const HostDevice&) = delete;
    HostDevice& operator=(const HostDevice&) = delete;

    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    static constexpr const char* kDefaultStartTime = "2026-01-01 12:00:00";

private:
    std::vector<std::string> _openedUrls;
};

} // namespace Quillon
