/*
 * Creates a separate Meta entity for each raise, so the same signal raised twice exists twice.
 */
#include "game/Features/Signals/SignalRaise.h"

#include "game/Core/Entities/Generated/Meta/MetaContext.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"

namespace Quillon {

void RaiseSignal(MetaContext& meta, const Signal* signal) {
    if (signal != nullptr) {
        meta.CreateEntity()->AddSignal(signal);
    }
}

} // namespace Quillon
