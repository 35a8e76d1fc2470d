#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace Quillon {

// One coordinate of a pickup record's key: three decimals, a '.' whatever the locale, and a minus
// sign only when the rounded value is not zero ("-0.0004" reads "0.000").
std::string CollectibleCoordinate(float value);

// "qln.collectible_<zone>_<level>_(x, y, z)": the stored record of the pickup placed at `position`
// in that level, e.g. "qln.collectible_2_5_(1.500, 0.000, -12.250)".
std::string CollectibleKey(int zoneNumber, int levelNumber, const glm::vec3& position);

} // namespace Quillon
