/*
 * Passes addresses to an opener kept in one static slot. The slot starts empty, so SetOpener has
 * to run before the first Open or RateUs.
 */
#include "game/Common/Utilities/OpenURL.h"

#include <stdexcept>
#include <utility>

namespace Quillon {

namespace {
OpenURL::Opener& CurrentOpener() {
    static OpenURL::Opener opener;
    return opener;
}
} // namespace

void OpenURL::Open(const std::string& url) {
    const Opener& opener = CurrentOpener();
    if (!opener) {
        throw std::logic_error("OpenURL: no URL opener is installed; cannot open \"" + url + "\"");
    }
    opener(url);
}

void OpenURL::RateUs(std::string_view id) {
    Open("market://details?id=" + std::string(id));
}

OpenURL::Opener OpenURL::SetOpener(Opener opener) {
    // Handing back the old opener lets a caller reinstall it later.
    return std::exchange(CurrentOpener(), std::move(opener));
}

} // namespace Quillon
