/*
 * Sets up the language, clock and address opener through static calls when constructed, and clears
 * all three when destroyed. These settings belong to no single application, so two of these
 * objects alive at once would overwrite and clear each other's. The clock and the simulated opener
 * hold references to the application and to this object, so the application must outlive it.
 */
#include "game/Core/Boot/HostDevice.h"

#include "game/Common/Storage/DateTime.h"
#include "game/Common/Utilities/OpenURL.h"
#include "platform/app/Application.h"
#include "platform/app/DeviceLanguage.h"
#include "platform/app/SystemUrl.h"
#include "platform/async/Log.h"

#include <iostream>
#include <stdexcept>

namespace Quillon {

HostDevice::HostDevice(Application& application, bool simulated, std::optional<std::string> language,
                       std::optional<std::string> startTime) {
    // A given language wins even on a simulated device; a real device without one gets no
    // override.
    if (language) {
        DeviceLanguage::SetOverride(std::move(language));
    } else if (simulated) {
        DeviceLanguage::SetOverride(std::string("en"));
    }
    if (simulated || startTime) {
        const std::string text = startTime.value_or(kDefaultStartTime);
        const std::optional<DateTime> start = DateTime::Parse(text);
        if (!start) {
            throw std::invalid_argument("the start time \"" + text +
                                        "\" is not of the form yyyy-MM-dd HH:mm:ss");
        }
        // The clock counts from this moment, not from the application's zero. If unscaled time is
        // 5 s now and 65 s later on, the default start reads 12:01:00.
        const double startedAt = application.unscaledTime();
        DateTime::SetClock([&application, moment = *start, startedAt] {
            return moment.AddSeconds(application.unscaledTime() - startedAt);
        });
    }
    if (simulated) {
        OpenURL::SetOpener([this](const std::string& url) {
            _openedUrls.push_back(url);
            std::cout << "open url: " << url << std::endl;
        });
    } else {
        OpenURL::SetOpener([](const std::string& url) {
            const std::string error = OpenUrlWithSystem(url);
            if (!error.empty()) {
                Log::Error("cannot open \"" + url + "\": " + error);
            }
        });
    }
}

HostDevice::~HostDevice() {
    OpenURL::SetOpener({});
    DateTime::SetClock({});
    DeviceLanguage::SetOverride(std::nullopt);
}

} // namespace Quillon
