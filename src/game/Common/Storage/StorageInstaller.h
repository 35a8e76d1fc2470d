#pragma once

#include "platform/di/IInstaller.h"

namespace Quillon {

// Binds the store (over the PrefsStore the container already holds) and the automatic write on
// pause and quit (needs IApplicationEventService), both made as soon as installing ends.
class StorageInstaller final : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

} // namespace Quillon
