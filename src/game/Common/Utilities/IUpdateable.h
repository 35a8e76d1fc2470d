#pragma once

namespace Quillon {

// Something that wants a call every frame from an UpdateManager (or late in it, LateUpdateManager).
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void UpdateCallback() = 0;
};

} // namespace Quillon
