/*
 * Ties the fields of the fuzz types to the names designer files use, pairing each name with a
 * member pointer. The using-directive and the short alias E serve the field lists below. The pairs
 * are written by hand, so a field added to a type in the header needs its own entry here as well.
 */
#include "SceneFuzzTypes.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

using namespace FuzzTypes;
using E = FuzzEverything;

// The list gives names without values: Fast comes third here, yet its value is 7.
QUILLON_REFLECT_ENUM(FuzzTypes::Mode, Off, Slow, Fast)
QUILLON_REFLECT_STRUCT(Wave, field("count", &Wave::count), field("small", &Wave::small),
                       field("modes", &Wave::modes), field("point", &Wave::point))
QUILLON_REFLECT(FuzzConfig, field("precise", &FuzzConfig::precise), field("curve", &FuzzConfig::curve),
                field("next", &FuzzConfig::next))
QUILLON_REFLECT(FuzzEverything, field("flag", &E::flag), field("count", &E::count), field("big", &E::big),
                field("port", &E::port), field("speed", &E::speed), field("precise", &E::precise),
                field("label", &E::label), field("mode", &E::mode), field("v2", &E::v2),
                field("range", &E::range), field("v3", &E::v3), field("v4", &E::v4),
                field("rotation", &E::rotation), field("tint", &E::tint), field("numbers", &E::numbers),
                field("waves", &E::waves), field("first", &E::first), field("target", &E::target),
                field("targetTransform", &E::targetTransform), field("other", &E::other),
                field("others", &E::others), field("prefab", &E::prefab), field("config", &E::config))

} // namespace Quillon
