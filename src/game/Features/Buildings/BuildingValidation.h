#pragma once

#include <string>
#include <vector>

namespace Quillon {

class SceneObject;

// What the building systems read without asking, checked on designer data as loaded (inert): every
// object whose binding makes it a Building has a health above 0 (AddHealthComponent) and a damage box
// (AddBuildingDamageBoxComponent with its box collider); an object with a building's parts (hideout,
// defensive structure, damage box, gate) is a Building, or it would lack the flag and its counts;
// every binding under a sector's hideouts parent is a hideout building, or the sector could never be
// lost. Each problem reads "object "<path>": <problem>", in depth-first order below `root`.
std::vector<std::string> BuildingProblems(SceneObject& root);

} // namespace Quillon
