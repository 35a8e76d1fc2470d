/*
 * Follows game-state changes and turns each finished round into one printed line. A round moves
 * through three slots: playing from Gameplay, ended at GameOver, and finished once Flush sees a
 * result and reads the kills. The line is printed when the level is unloaded or on a final flush.
 * The waiting stages exist because the result may arrive after GameOver, and the leftovers can
 * only be measured once the level is gone.
 */
#include "game/Core/Boot/RoundReport.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace Quillon {

std::string FormatLevelEnd(int zone, int level, GameResult result, double seconds, int kills,
                           LevelLeftovers leftovers) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    return "level-end zone=" + std::to_string(zone) + " level=" + std::to_string(level) +
           " result=" + GameResultName(result) + " time=" + time + " kills=" + std::to_string(kills) +
           " entities=" + std::to_string(leftovers.entities) +
           " rss_kb=" + std::to_string(leftovers.residentKb);
}

long ResidentMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches the prefix only. From "VmRSS:   51234 kB" the number after the six characters is
        // parsed; stol skips the blanks and stops before the unit, giving 51234.
        if (line.rfind("VmRSS:", 0) == 0) {
            try {
                return std::stol(line.substr(6));
            } catch (...) {
                return 0;
            }
        }
    }
    return 0;
}

RoundReport::RoundReport(Contexts& contexts, std::function<double()> clock, std::function<int()> roundKills,
                         std::function<LevelLeftovers()> measure,
                         std::function<void(const std::string&)> print)
    : _contexts(contexts), _gameStates(contexts.meta->GetGroup(MetaMatcher::GameState())),
      _clock(std::move(clock)), _roundKills(std::move(roundKills)), _measure(std::move(measure)),
      _print(std::move(print)) {
    // The group keeps a pointer to this object until the destructor removes it, so the contexts
    // must outlive the report.
    _gameStates.AddObserver(this);
}

RoundReport::~RoundReport() {
    _gameStates.RemoveObserver(this);
}

void RoundReport::OnEntityAdded(Group<MetaEntity>&, MetaEntity& entity, int, IComponent*) {
    if (!entity.hasGameState()) {
        return;
    }
    MetaContext& meta = *_contexts.meta;
    switch (entity.gameState().current) {
    case GameState::Gameplay:
        // Zone and level are copied now, because they may have changed by the time the line is
        // printed. Entering Gameplay again replaces the round and restarts its time.
        _playing = Round{meta.hasCurrentZone() ? meta.currentZone().number : 0,
                         meta.hasCurrentLevel() ? meta.currentLevel().number : 0, _clock(), 0};
        break;
    case GameState::GameOver:
        // GameOver without a round in play is ignored. Entering Gameplay at 10.0 and GameOver at
        // 93.4 gives time=83.4.
        if (_playing) {
            if (_ended) {
                Flush(true); // a round that ended before the last one was reported
            }
            _ended = _playing;
            _ended->end = _clock();
            _playing.reset();
        }
        break;
    default:
        _playing.reset(); // left for the menu or a level load: no round end
        break;
    }
}

void RoundReport::Flush(bool final) {
    if (_ended) {
        MetaContext& meta = *_contexts.meta;
        const GameResult result = meta.hasGameResult() ? meta.gameResult().value : GameResult::None;
        // While the result is still None the round stays in the ended slot and a later call tries
        // again; a final flush takes it with None.
        if (result != GameResult::None || final) {
            if (_finished) {
                Print(*_finished); // its level was never unloaded
            }
            _finished = Finished{*_ended, result, _roundKills()};
            _ended.reset();
        }
    }
    if (final && _finished) {
        // Copied and cleared before printing, so a callback that comes back into this object
        // cannot print the same round twice.
        const Finished finished = *_finished;
        _finished.reset();
        Print(finished);
    }
}

void RoundReport::OnLevelUnloaded() {
    // Picks up a result set since the last flush, so that the round can be printed in this same
    // call.
    Flush();
    if (_finished) {
        const Finished finished = *_finished;
        _finished.reset();
        Print(finished);
    }
}

void RoundReport::Print(const Finished& finished) {
    const Round& round = finished.round;
    ++_reported;
    _print(FormatLevelEnd(round.zone, round.level, finished.result, round.end - round.start, finished.kills,
                          _measure()));
}

} // namespace Quillon
