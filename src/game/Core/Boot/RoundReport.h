#pragma once

#include "game/Features/GameState/GameResult.h"
#include "platform/ecs/Group.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillon {

class Contexts;
class MetaEntity;

// "level-end zone=0 level=1 result=Failure time=83.4 kills=57": the zone and level of a round, its
// result, its play time in seconds (game time from entering Gameplay to entering GameOver) and
// its kills.
std::string FormatLevelEnd(int zone, int level, GameResult result, double seconds, int kills);

// Watches the rounds for the harness and prints one line at the end of each. A round ends when
// GameOver is entered; its line waits for the round's result, which the same step sets.
class RoundReport final : public IGroupObserver<MetaEntity> {
public:
    // `clock`: the game time now; `roundKills`: the kills of the round just played.
    RoundReport(Contexts& contexts, std::function<double()> clock, std::function<int()> roundKills,
                std::function<void(const std::string&)> print);
    ~RoundReport();
    RoundReport(const RoundReport&) = delete;
    RoundReport& operator=(const RoundReport&) = delete;

    // Prints the line of a round that has ended once its result is known; with `final`, whatever
    // the result. Run after every frame, and once at the end.
    void Flush(bool final = false);

    void OnEntityAdded(Group<MetaEntity>& group, MetaEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<MetaEntity>&, MetaEntity&, int, IComponent*) override {}
    bool ReadsComponents() const override { return false; }

private:
    struct Round {
        int zone = 0;
        int level = 0;
        double start = 0;
        double end = 0;
    };

    Contexts& _contexts;
    Group<MetaEntity>& _gameStates;
    std::function<double()> _clock;
    std::function<int()> _roundKills;
    std::function<void(const std::string&)> _print;
    std::optional<Round> _playing;
    std::optional<Round> _ended;
};

} // namespace Quillon
