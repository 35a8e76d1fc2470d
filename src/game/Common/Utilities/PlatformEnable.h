#pragma once

#include "platform/app/Platform.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillon {

// Shows its object only on some platforms: when created, the object is active if the running
// platform is listed and `enable` is set, or if it is not listed and `enable` is clear.
class PlatformEnable final : public Behaviour {
public:
    std::vector<RuntimePlatform> platforms;
    bool enable = true;
    // Kept for the designer data; nothing reads them.
    bool enableAmazon = false;
    bool disableAmazon = false;

    void Awake() override;

    // Whether an object with these settings is active on `platform`.
    static bool ActiveOn(const std::vector<RuntimePlatform>& platforms, bool enable,
                         RuntimePlatform platform);
};

} // namespace Quillon
