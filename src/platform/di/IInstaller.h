#pragma once

namespace Quillon {

class DiContainer;

// An installer fills a container. Any class with InstallBindings(DiContainer&) can be installed;
// this base is for installers kept in lists chosen at run time (a scene's installers).
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

} // namespace Quillon
