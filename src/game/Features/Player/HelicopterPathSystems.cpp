/*
 * Gathers the helicopter's route systems into one feature, all built on the same contexts. They
 * are added in the order start, stop detection, resume and stage-start detection.
 */
#include "game/Features/Player/HelicopterPathSystems.h"

#include "game/Features/Player/DetectStartStageHelicopterCPSystem.h"
#include "game/Features/Player/DetectStopHelicopterCPSystem.h"
#include "game/Features/Player/ResumeHelicopterPathSystem.h"
#include "game/Features/Player/StartHelicopterPathSystem.h"

namespace Quillon {

HelicopterPathSystems::HelicopterPathSystems(Contexts& contexts)
    : InjectableFeature("HelicopterPathSystems") {
    Add<StartHelicopterPathSystem>(contexts);
    Add<DetectStopHelicopterCPSystem>(contexts);
    Add<ResumeHelicopterPathSystem>(contexts);
    Add<DetectStartStageHelicopterCPSystem>(contexts);
}

} // namespace Quillon
