#pragma once

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {

// Fresh contexts, a store over a temporary directory and the game-state service over both.
class GameStateTestWorld : public ::testing::Test {
protected:
    TempDirectory directory;
    PrefsStore prefs{directory.path()};
    PlayerSettingsStorage storage{prefs};
    Contexts contexts;
    GameStateService service{contexts, storage};

    GameState current() { return contexts.meta->gameState().current; }
    GameState previous() { return contexts.meta->gameState().previous; }
};

} // namespace Quillon::Testing
