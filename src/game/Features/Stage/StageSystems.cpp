/*
 * Registers the systems that set kill targets, choose and start stages, and advance them. The
 * kill-target check is added ahead of ActivateNextStageSystem, which handles the request that the
 * check creates.
 */
#include "game/Features/Stage/StageSystems.h"

#include "game/Features/Stage/ActivateNextStageSystem.h"
#include "game/Features/Stage/ActivateStageSystem.h"
#include "game/Features/Stage/OnStageStartSystem.h"
#include "game/Features/Stage/ReachStageKillTargetSystem.h"
#include "game/Features/Stage/ReplaceStageKillTargetSystem.h"
#include "game/Features/Stage/StartFirstStageSystem.h"

namespace Quillon {

StageSystems::StageSystems(Contexts& contexts) : InjectableFeature("StageSystems") {
    Add<ReplaceStageKillTargetSystem>(contexts);
    Add<ActivateStageSystem>(contexts);
    Add<StartFirstStageSystem>(contexts);
    Add<ReachStageKillTargetSystem>(contexts);
    Add<ActivateNextStageSystem>(contexts);
    Add<OnStageStartSystem>(contexts);
}

} // namespace Quillon
