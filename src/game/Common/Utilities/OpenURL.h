#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quillon {

// Opens addresses with the device. The application installs the opener (the platform's URL
// handler); without one, Open reports a clear error instead of doing nothing.
class OpenURL {
public:
    using Opener = std::function<void(const std::string& url)>;

    static void Open(const std::string& url);
    // The store page of the package `id`: "market://details?id=" + id.
    static void RateUs(std::string_view id);

    // Returns the previous opener; an empty one uninstalls.
    static Opener SetOpener(Opener opener);
};

} // namespace Quillon
