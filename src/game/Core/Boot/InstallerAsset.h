#pragma once

#include "platform/di/IInstaller.h"
#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// An installer kept as a configuration asset, so a scene's context names the installers
// that fill its container.
class InstallerAsset : public ConfigAsset, public IInstaller {};

} // namespace Quillon
