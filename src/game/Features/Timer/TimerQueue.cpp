/*
 * Keeps timer entries in three binary heaps, earliest due time in front, and hands out those that
 * are due. Nothing searches a heap when a timer changes or goes: its old entry stays and is
 * checked against the entity when it reaches the front or the heaps are rebuilt. A pass calls
 * TakeDue, then holds a Pass while callbacks run, so that timers they reschedule can enter the
 * list being fired. Timers left unfired by an exception return through Restore.
 */
#include "game/Features/Timer/TimerQueue.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Timer/TimerService.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {
// Spares small queues constant rebuilds: with 10 live timers, a rebuild waits until there are more
// than 84 entries.
constexpr std::size_t kStaleSlack = 64;

// An out-of-range mode, negative ones included, maps to heap 0. Its entry is dropped there by
// Current, because the timer's mode is not Scaled.
std::size_t ModeIndex(TimeMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < 3 ? index : 0;
}

constexpr TimeMode kModes[] = {TimeMode::Scaled, TimeMode::Unscaled, TimeMode::Simulation};
} // namespace

TimerQueue::TimerQueue(GameContext& context)
    : _context(context), _group(context.GetGroup(GameMatcher::Timer())) {
    // The observer hears only of later changes, so timers that already exist are pushed by hand.
    for (GameEntity* timer : _group.GetEntities()) {
        Push(*timer);
    }
    _group.AddObserver(this);
}

TimerQueue::~TimerQueue() {
    _group.RemoveObserver(this);
}

// The standard heap functions put the greatest element in front; the reversed comparison makes
// that the earliest due time.
bool TimerQueue::Later(const Entry& a, const Entry& b) {
    return a.dueTime > b.dueTime;
}

// An entry counts while its entity lives and still carries the timer it was pushed for.
bool TimerQueue::Current(const Entry& entry, TimeMode mode) {
    const GameEntity* entity = entry.timer.Get();
    // Exact float comparison works because the entry holds a copy of the component's value. A
    // timer moved from 5 to 8 leaves its entry for 5 stale, while the one for 8 counts.
    return entity != nullptr && entity->hasTimer() && entity->timer().timeMode == mode &&
           entity->timer().dueTime == entry.dueTime;
}

void TimerQueue::Push(GameEntity& entity) {
    const TimerComponent& timer = entity.timer();
    if (std::isnan(timer.dueTime)) {
        return; // no clock is ever past it
    }
    auto& heap = _heaps[ModeIndex(timer.timeMode)];
    heap.push_back({timer.dueTime, entity.creationIndex(), EntityRef<GameEntity>(&entity)});
    std::push_heap(heap.begin(), heap.end(), Later);
}

void TimerQueue::OnEntityAdded(Group<GameEntity>&, GameEntity& entity, int, IComponent*) {
    Push(entity);
}

void TimerQueue::OnEntityRemoved(Group<GameEntity>&, GameEntity&, int, IComponent*) {
    CompactIfMostlyStale();
}

// Serves a running pass only; the heap entry for the new due time comes from OnEntityAdded.
void TimerQueue::OnEntityUpdated(Group<GameEntity>&, GameEntity& entity, int, IComponent*, IComponent*) {
    if (_firing) {
        JoinPass(entity);
    }
}

// Keeps pointers to the caller's list and cursor, so both must outlive the Pass.
TimerQueue::Pass::Pass(TimerQueue& queue, const FrameTimer& frameTimer, std::vector<DueTimer>& due,
                       const std::size_t& cursor)
    : _queue(queue) {
    _queue._firing = Firing{&frameTimer, &due, &cursor, _queue._context.creationIndex()};
}

TimerQueue::Pass::~Pass() {
    _queue._firing.reset();
}

// With the cursor on creation index 7 in a pass of 3, 7 and 12, a timer with index 9 that becomes
// due goes between 7 and 12, while one with index 5 waits for the next pass.
void TimerQueue::JoinPass(GameEntity& entity) {
    const Firing& firing = *_firing;
    std::vector<DueTimer>& due = *firing.due;
    const std::size_t cursor = *firing.cursor;
    const std::int64_t index = entity.creationIndex();
    if (index >= firing.createdBefore || cursor >= due.size() || index <= due[cursor].creationIndex) {
        return; // made during the pass, or already passed over
    }
    const TimerComponent& timer = entity.timer();
    // The mode check comes before Now, which would throw on an unknown mode.
    if (std::isnan(timer.dueTime) || ModeIndex(timer.timeMode) != static_cast<std::size_t>(timer.timeMode) ||
        !(TimerService::Now(*firing.frameTimer, timer.timeMode) > timer.dueTime)) {
        return;
    }
    // Searching starts after the cursor, so an insertion never shifts the entry being fired. It
    // may reallocate the list, so the firing loop must index it afresh.
    auto place = std::lower_bound(due.begin() + static_cast<std::ptrdiff_t>(cursor) + 1, due.end(), index,
                                  [](const DueTimer& d, std::int64_t i) { return d.creationIndex < i; });
    if (place != due.end() && place->creationIndex == index && place->timer == &entity) {
        return; // already in the pass
    }
    due.insert(place, {EntityRef<GameEntity>(&entity), index});
}

void TimerQueue::TakeDue(const FrameTimer& frameTimer, std::vector<DueTimer>& due) {
    due.clear();
    for (TimeMode mode : kModes) {
        auto& heap = _heaps[ModeIndex(mode)];
        const float now = TimerService::Now(frameTimer, mode);
        // A timer due at 5.0 stays queued while its clock reads exactly 5.0.
        while (!heap.empty() && now > heap.front().dueTime) {
            std::pop_heap(heap.begin(), heap.end(), Later);
            if (Current(heap.back(), mode)) {
                due.push_back({heap.back().timer, heap.back().creationIndex});
            }
            heap.pop_back();
        }
    }
    // Timers due together fire in the group's order; a timer replaced by the same values has two
    // current entries.
    std::sort(due.begin(), due.end(),
              [](const DueTimer& a, const DueTimer& b) { return a.creationIndex < b.creationIndex; });
    // Entries of one entity share a creation index, so the sort has made them neighbours, as
    // unique needs.
    due.erase(std::unique(due.begin(), due.end(),
                          [](const DueTimer& a, const DueTimer& b) { return a.timer == b.timer; }),
              due.end());
}

// Pushes the due time the component holds now, which may differ from the one it was taken with. A
// second entry for the same timer does no harm, since TakeDue removes duplicates.
void TimerQueue::Restore(std::span<const DueTimer> timers) {
    for (const DueTimer& due : timers) {
        if (GameEntity* timer = due.timer.Get(); timer != nullptr && timer->hasTimer()) {
            Push(*timer);
        }
    }
}

std::size_t TimerQueue::entryCount() const {
    std::size_t count = 0;
    for (const auto& heap : _heaps) {
        count += heap.size();
    }
    return count;
}

// Cancelled timers leave their entries behind; far more of them than live timers (a level reset,
// or many long timers cancelled) and the heaps are rebuilt from the current entries.
void TimerQueue::CompactIfMostlyStale() {
    const auto live = static_cast<std::size_t>(_group.count());
    if (entryCount() <= 2 * live + kStaleSlack) {
        return;
    }
    for (TimeMode mode : kModes) {
        auto& heap = _heaps[ModeIndex(mode)];
        std::erase_if(heap, [mode](const Entry& entry) { return !Current(entry, mode); });
        // Erasing from the middle breaks the heap order, which push_heap and pop_heap rely on.
        std::make_heap(heap.begin(), heap.end(), Later);
    }
}

} // namespace Quillon
