/*
 * Resolves shader property names to ids during static initialisation, so later code needs no
 * lookup. Static initialisers in other files must not rely on these ids, since the order between
 * files is not fixed.
 */
#include "game/Common/Utilities/ShaderParams.h"

#include "platform/render/ShaderProperties.h"

namespace Quillon {

const int ShaderParams::desaturate = ShaderProperties::PropertyToID("_Desaturate");
const int ShaderParams::alpha = ShaderProperties::PropertyToID("_Alpha");
const int ShaderParams::mainTexture = ShaderProperties::PropertyToID("_MainTex");
const int ShaderParams::color = ShaderProperties::PropertyToID("_Color");
const int ShaderParams::rampTexture = ShaderProperties::PropertyToID("_Ramp");
const int ShaderParams::rimTexture = ShaderProperties::PropertyToID("_RimRamp");

} // namespace Quillon
