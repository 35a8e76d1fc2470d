#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Quillon {

class Contexts;
class PrefsStore;

// What a run ended with, for the harness's --dump: game state and result, zone, level, level
// progress, stored and round resources, enemy counts and every stored key.
nlohmann::json WriteGameSnapshot(Contexts& contexts, const PrefsStore& prefs);

} // namespace Quillon
