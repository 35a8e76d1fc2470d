#include "game/Core/Boot/RoundReport.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"

#include <cstdio>

namespace Quillon {

std::string FormatLevelEnd(int zone, int level, GameResult result, double seconds, int kills) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    return "level-end zone=" + std::to_string(zone) + " level=" + std::to_string(level) +
           " result=" + GameResultName(result) + " time=" + time + " kills=" + std::to_string(kills);
}

RoundReport::RoundReport(Contexts& contexts, std::function<double()> clock, std::function<int()> roundKills,
                         std::function<void(const std::string&)> print)
    : _contexts(contexts), _gameStates(contexts.meta->GetGroup(MetaMatcher::GameState())),
      _clock(std::move(clock)), _roundKills(std::move(roundKills)), _print(std::move(print)) {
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
        _playing = Round{meta.hasCurrentZone() ? meta.currentZone().number : 0,
                         meta.hasCurrentLevel() ? meta.currentLevel().number : 0, _clock(), 0};
        break;
    case GameState::GameOver:
        if (_playing) {
            Flush(true); // a round that ended before the last one was reported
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
    if (!_ended) {
        return;
    }
    MetaContext& meta = *_contexts.meta;
    const GameResult result = meta.hasGameResult() ? meta.gameResult().value : GameResult::None;
    if (result == GameResult::None && !final) {
        return;
    }
    const Round round = *_ended;
    _ended.reset();
    _print(FormatLevelEnd(round.zone, round.level, result, round.end - round.start, _roundKills()));
}

} // namespace Quillon
