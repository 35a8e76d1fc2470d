// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Game/GameContext.h"
#include "game/Core/Entities/Generated/Input/InputContext.h"
#include "game/Core/Entities/Generated/Meta/MetaContext.h"

#include <array>
#include <memory>

namespace Quillon {

// The contexts of the game (game, input, meta), made together, with their entity indices.
class Contexts {
public:
    Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    // The one instance the game runs on, made on first use.
    static Contexts& sharedInstance();

    // game, input, meta, in this order.
    std::array<IContext*, 3> allContexts() const;

    std::unique_ptr<GameContext> game;
    std::unique_ptr<InputContext> input;
    std::unique_ptr<MetaContext> meta;

private:
    void InitializeEntityIndices();
};

} // namespace Quillon
