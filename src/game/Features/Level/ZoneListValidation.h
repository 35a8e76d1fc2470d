#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class AssetDatabase;
class ZoneList;

// What stops the loop arithmetic: no zones, or loopAgainFrom outside them. Of the form
// "field "<name>" ..."; none when the settings can be played.
std::optional<std::string> ZoneListLoopProblem(const ZoneList& zoneList);

// Everything in a zone list that fails at start-up or at a level load: the loop settings, zones
// without levels, and scene names that are empty or name no scene in `assets`. Each of the form
// "field "<path>" ...", in list order.
std::vector<std::string> ZoneListProblems(const ZoneList& zoneList, AssetDatabase& assets);

} // namespace Quillon
