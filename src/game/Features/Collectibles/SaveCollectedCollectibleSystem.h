#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class CollectibleConfig;
class Contexts;
class IStorageService;

// Remembers collected pickups so they never come back, but only once their round is banked: each
// pickup collected in a round is noted on RoundCollectibles under its key (built from the current
// zone, level and the pickup's authored position), and a won round stores every noted key as true.
// A lost or abandoned round stores nothing, so its pickups are there again with their value.
// Does nothing while persistentCollectibles is off.
class SaveCollectedCollectibleSystem final : public IReactiveSystem, public IInjectable {
public:
    explicit SaveCollectedCollectibleSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;

    // A new round's notes start empty; then this pass's collected pickups are noted; then a round
    // end banks (a win) or drops (any other result) the notes.
    void Execute() override;
    void Activate() override;
    void Deactivate() override;
    void Clear() override;

private:
    class StartRoundNotes final : public ReactiveSystem<MetaEntity> {
    public:
        explicit StartRoundNotes(Contexts& contexts);
        using ReactiveSystem::Execute;

    protected:
        bool Filter(MetaEntity& entity) override;
        void Execute(std::span<MetaEntity* const> entities) override;

    private:
        Contexts& _contexts;
    };

    class NoteCollected final : public ReactiveSystem<GameEntity> {
    public:
        NoteCollected(Contexts& contexts, SaveCollectedCollectibleSystem& owner);
        using ReactiveSystem::Execute;

    protected:
        bool Filter(GameEntity& entity) override;
        void Execute(std::span<GameEntity* const> pickups) override;

    private:
        Contexts& _contexts;
        SaveCollectedCollectibleSystem& _owner;
    };

    class BankOnRoundEnd final : public ReactiveSystem<MetaEntity> {
    public:
        BankOnRoundEnd(Contexts& contexts, SaveCollectedCollectibleSystem& owner);
        using ReactiveSystem::Execute;

    protected:
        bool Filter(MetaEntity& entity) override;
        void Execute(std::span<MetaEntity* const> entities) override;

    private:
        Contexts& _contexts;
        SaveCollectedCollectibleSystem& _owner;
    };

    StartRoundNotes _startRound;
    NoteCollected _noteCollected;
    BankOnRoundEnd _bankOnRoundEnd;
    CollectibleConfig* _collectibleConfig = nullptr;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
