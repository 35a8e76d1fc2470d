#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quillon {

class Contexts;
class EnemyTally;
class PrefsStore;

// What a run ended with, for the harness's --dump: game state and result, zone, level, level
// progress, stored and round resources, enemy counts (in all, and per kind: living, and the
// round's deployed, killed and taken back when a tally is given) and each building's health.
// Taken while the level is still loaded.
nlohmann::json WriteGameSnapshot(Contexts& contexts, const EnemyTally* tally);

// Adds every stored key to a snapshot, once the store has been written out.
void AddStoredKeys(nlohmann::json& snapshot, const PrefsStore& prefs);

} // namespace Quillon
