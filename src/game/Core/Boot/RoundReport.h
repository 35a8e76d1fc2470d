#pragma once

#include "game/Features/GameState/GameResult.h"
#include "platform/ecs/Group.h"

#include <functional>
#include <optional>
#include <string>

namespace Quillon {

class Contexts;
class MetaEntity;

// What outlives levels, measured once a level is gone: the live entities of every context and the
// process's resident memory.
struct LevelLeftovers {
    int entities = 0;
    long residentKb = 0;
};

// "level-end zone=0 level=1 result=Failure time=83.4 kills=57 entities=412 rss_kb=51234": the zone
// and level of a round, its result, its play time in seconds (game time from entering Gameplay to
// entering GameOver), its kills, and what was left once its level was gone.
std::string FormatLevelEnd(int zone, int level, GameResult result, double seconds, int kills,
                           LevelLeftovers leftovers);

// The process's resident memory in kilobytes (0 where the system does not tell).
long ResidentMemoryKb();

// Watches the rounds for the harness and prints one line at the end of each. A round ends when
// GameOver is entered; its result and kills are taken when the result comes (the same step sets
// it), and the line is printed once its level has been unloaded, so long runs show what levels
// leave behind. The last flush prints a round still waiting, measured as things stand.
class RoundReport final : public IGroupObserver<MetaEntity> {
public:
    // `clock`: the game time now; `roundKills`: the kills of the round just played; `measure`:
    // what is left (called when the level is gone).
    RoundReport(Contexts& contexts, std::function<double()> clock, std::function<int()> roundKills,
                std::function<LevelLeftovers()> measure, std::function<void(const std::string&)> print);
    ~RoundReport();
    RoundReport(const RoundReport&) = delete;
    RoundReport& operator=(const RoundReport&) = delete;

    // Takes the result of a round that has ended once it is known; with `final`, whatever the
    // result, and prints what is waiting. Run after every frame, and once at the end.
    void Flush(bool final = false);
    // The level of the finished round is gone: its line is printed now.
    void OnLevelUnloaded();
    // Lines printed so far.
    int roundsReported() const { return _reported; }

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
    struct Finished {
        Round round;
        GameResult result = GameResult::None;
        int kills = 0;
    };

    void Print(const Finished& finished);

    std::function<int()> _roundKills;
    std::function<LevelLeftovers()> _measure;
    std::function<void(const std::string&)> _print;
    std::optional<Round> _playing;
    std::optional<Round> _ended;
    std::optional<Finished> _finished;
    int _reported = 0;
};

} // namespace Quillon
