/*
 * Notes the pickups collected in a round and stores them only if the round succeeds. Three
 * reactive parts share the key list in the meta context's RoundCollectibles: entering Gameplay
 * empties it, collected pickups add their keys, and a game result stores the keys on Success and
 * empties the list either way. The outer system forwards its lifecycle calls to the parts and
 * holds the injected services, which two of them reach through their owner reference.
 */
#include "game/Features/Collectibles/SaveCollectedCollectibleSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "game/Features/Collectibles/CollectibleConfig.h"
#include "game/Features/Collectibles/CollectibleKey.h"
#include "platform/di/DiContainer.h"

#include <string>
#include <vector>

namespace Quillon {
namespace {

// Returns a copy, so callers can extend or walk the list independently of the component; a missing
// component reads as an empty list.
std::vector<std::string> Notes(MetaContext& meta) {
    return meta.hasRoundCollectibles() ? meta.roundCollectibles().keys : std::vector<std::string>();
}

} // namespace

// The parts receive *this while the owner is still being constructed. Their constructors only bind
// the reference, and the services behind it are first used in Execute, after Inject.
SaveCollectedCollectibleSystem::SaveCollectedCollectibleSystem(Contexts& contexts)
    : _startRound(contexts), _noteCollected(contexts, *this), _bankOnRoundEnd(contexts, *this) {}

void SaveCollectedCollectibleSystem::Inject(DiContainer& container) {
    _collectibleConfig = &container.Resolve<CollectibleConfig>();
    _storageService = &container.Resolve<IStorageService>();
}

void SaveCollectedCollectibleSystem::Execute() {
    // The order matters when several triggers fall in one run. Clearing first keeps the pickups
    // collected in that run, and noting before banking lets a pickup collected together with the
    // result still be stored.
    _startRound.Execute();
    _noteCollected.Execute();
    _bankOnRoundEnd.Execute();
}

void SaveCollectedCollectibleSystem::Activate() {
    _startRound.Activate();
    _noteCollected.Activate();
    _bankOnRoundEnd.Activate();
}

void SaveCollectedCollectibleSystem::Deactivate() {
    _startRound.Deactivate();
    _noteCollected.Deactivate();
    _bankOnRoundEnd.Deactivate();
}

void SaveCollectedCollectibleSystem::Clear() {
    _startRound.Clear();
    _noteCollected.Clear();
    _bankOnRoundEnd.Clear();
}

SaveCollectedCollectibleSystem::StartRoundNotes::StartRoundNotes(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _contexts(contexts) {}

bool SaveCollectedCollectibleSystem::StartRoundNotes::Filter(MetaEntity& entity) {
    return entity.hasGameState() && entity.gameState().current == GameState::Gameplay;
}

void SaveCollectedCollectibleSystem::StartRoundNotes::Execute(std::span<MetaEntity* const>) {
    _contexts.meta->ReplaceRoundCollectibles({});
}

SaveCollectedCollectibleSystem::NoteCollected::NoteCollected(Contexts& contexts,
                                                             SaveCollectedCollectibleSystem& owner)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Collected().Added())), _contexts(contexts),
      _owner(owner) {}

bool SaveCollectedCollectibleSystem::NoteCollected::Filter(GameEntity& entity) {
    // The authored position is part of the key, so a pickup without one leaves no note.
    return entity.isCollectible() && entity.isCollected() && entity.hasAuthoredPosition();
}

void SaveCollectedCollectibleSystem::NoteCollected::Execute(std::span<GameEntity* const> pickups) {
    MetaContext& meta = *_contexts.meta;
    // With persistentCollectibles off nothing is noted, so banking finds an empty list and needs
    // no check of the setting itself.
    if (!_owner._collectibleConfig->persistentCollectibles || !meta.hasCurrentZone() ||
        !meta.hasCurrentLevel()) {
        return;
    }
    std::vector<std::string> notes = Notes(meta);
    for (GameEntity* pickup : pickups) {
        // Duplicates are not filtered out: banking would just set the same key to true twice.
        notes.push_back(CollectibleKey(meta.currentZone().number, meta.currentLevel().number,
                                       pickup->authoredPosition().value));
    }
    meta.ReplaceRoundCollectibles(notes);
}

SaveCollectedCollectibleSystem::BankOnRoundEnd::BankOnRoundEnd(Contexts& contexts,
                                                               SaveCollectedCollectibleSystem& owner)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameResult().Added())), _contexts(contexts),
      _owner(owner) {}

bool SaveCollectedCollectibleSystem::BankOnRoundEnd::Filter(MetaEntity& entity) {
    return entity.hasGameResult();
}

void SaveCollectedCollectibleSystem::BankOnRoundEnd::Execute(std::span<MetaEntity* const> entities) {
    MetaContext& meta = *_contexts.meta;
    // Any result other than Success skips the storing, so the round's pickups leave no new record.
    if (meta.gameResult().value == GameResult::Success) {
        for (const std::string& key : Notes(meta)) {
            _owner._storageService->SetBool(key, true);
        }
    }
    // Banked or lost, the notes are done with: a later result must not bank them again.
    if (meta.hasRoundCollectibles()) {
        meta.ReplaceRoundCollectibles({});
    }
}

} // namespace Quillon
