#pragma once

#include "game/Features/Timer/TimeMode.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Group.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quillon {

class FrameTimer;
class GameEntity;

// The pending timers of the Game context, kept in one heap per clock by due time, so a pass looks
// only at the timers that are due instead of every timer. It follows the Timer group: an added or
// replaced timer is pushed, and an entry whose entity is gone or whose timer has changed since is
// dropped when it comes up (or when such entries outnumber the live ones).
class TimerQueue final : public IGroupObserver<GameEntity> {
public:
    explicit TimerQueue(Group<GameEntity>& group);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Moves every timer whose clock is strictly past its due time into `due`, in ascending
    // creation order (the group's order), each entity once.
    void TakeDue(const FrameTimer& frameTimer, std::vector<EntityRef<GameEntity>>& due);
    // Puts taken timers that did not fire back into the queue.
    void Restore(std::span<const EntityRef<GameEntity>> timers);

    // Entries held, stale ones included.
    std::size_t entryCount() const;

    void OnEntityAdded(Group<GameEntity>& group, GameEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<GameEntity>& group, GameEntity& entity, int index,
                         IComponent* component) override;
    bool ReadsComponents() const override { return false; }

private:
    struct Entry {
        float dueTime;
        std::int64_t creationIndex;
        EntityRef<GameEntity> timer;
    };
    static bool Later(const Entry& a, const Entry& b);
    static bool Current(const Entry& entry, TimeMode mode);

    void Push(GameEntity& entity);
    void CompactIfMostlyStale();

    Group<GameEntity>& _group;
    std::array<std::vector<Entry>, 3> _heaps; // indexed by TimeMode
};

} // namespace Quillon
