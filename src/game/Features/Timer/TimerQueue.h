#pragma once

#include "game/Features/Timer/TimeMode.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Group.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quillon {

class FrameTimer;
class GameContext;
class GameEntity;

// A timer taken for a pass, with its place in the group's order.
struct DueTimer {
    EntityRef<GameEntity> timer;
    std::int64_t creationIndex;
};

// The pending timers of the Game context, kept in one heap per clock by due time, so a pass looks
// only at the timers that are due instead of every timer. It follows the Timer group: an added or
// replaced timer is pushed, and an entry whose entity is gone or whose timer has changed since is
// dropped when it comes up (or when such entries outnumber the live ones).
class TimerQueue final : public IGroupObserver<GameEntity> {
public:
    // While a pass fires `due` (at `cursor`): a timer that was pending when the pass began and
    // whose due time a callback moves into the past joins the pass at its place in the order, as
    // a walk over the group would find it; one already passed waits for the next pass.
    class Pass {
    public:
        Pass(TimerQueue& queue, const FrameTimer& frameTimer, std::vector<DueTimer>& due,
             const std::size_t& cursor);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        TimerQueue& _queue;
    };

    explicit TimerQueue(GameContext& context);
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Moves every timer whose clock is strictly past its due time into `due`, in ascending
    // creation order (the group's order), each entity once.
    void TakeDue(const FrameTimer& frameTimer, std::vector<DueTimer>& due);
    // Puts taken timers that did not fire back into the queue.
    void Restore(std::span<const DueTimer> timers);

    // Entries held, stale ones included.
    std::size_t entryCount() const;

    void OnEntityAdded(Group<GameEntity>& group, GameEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<GameEntity>& group, GameEntity& entity, int index,
                         IComponent* component) override;
    void OnEntityUpdated(Group<GameEntity>& group, GameEntity& entity, int index, IComponent* previous,
                         IComponent* next) override;
    bool ReadsComponents() const override { return false; }

private:
    struct Entry {
        float dueTime;
        std::int64_t creationIndex;
        EntityRef<GameEntity> timer;
    };
    static bool Later(const Entry& a, const Entry& b);
    static bool Current(const Entry& entry, TimeMode mode);

    struct Firing {
        const FrameTimer* frameTimer;
        std::vector<DueTimer>* due;
        const std::size_t* cursor;
        std::int64_t createdBefore; // entities from here on were made during the pass
    };

    void Push(GameEntity& entity);
    void CompactIfMostlyStale();
    void JoinPass(GameEntity& entity);

    GameContext& _context;
    Group<GameEntity>& _group;
    std::optional<Firing> _firing;
    std::array<std::vector<Entry>, 3> _heaps; // indexed by TimeMode
};

} // namespace Quillon
