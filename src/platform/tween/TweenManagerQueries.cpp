// Operations on every tween with an id or a target, and the count of live tweens.

#include "platform/tween/TweenManager.h"

#include "platform/tween/internal/TweenCore.h"

namespace Quillon {

using internal::TweenCore;

// --- operations by id and target ---

template <class Operation>
int TweenManager::ForEachWithId(std::string_view id, Operation operation) {
    // Finds the tweens by a linear scan and returns how many the operation was called on, whether
    // or not it changed their state.
    int reached = 0;
    const std::size_t count = _active.size(); // tweens made by callbacks meanwhile are left alone
    // Walks by position rather than by iterator, because an operation that appends to _active may
    // move its storage. The list must not shrink meanwhile, since every position below the
    // starting count is still read.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        const TweenCore& core = CoreAt(index);
        // A nested tween is left to the sequence that holds it, even if its own id matches. The
        // flags are tested when the loop arrives, so a tween killed by an earlier operation is
        // skipped and not counted.
        if (core.inUse && !core.killed && !core.nested() && core.id == id) {
            operation(index);
            ++reached;
        }
    }
    return reached;
}

int TweenManager::PlayById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlay(i); });
}
int TweenManager::PauseById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPause(i); });
}
int TweenManager::PlayForwardById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlayForward(i); });
}
int TweenManager::PlayBackwardsById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoPlayBackwards(i); });
}
int TweenManager::RestartById(std::string_view id, bool includeDelay) {
    return ForEachWithId(id, [this, includeDelay](std::uint32_t i) { DoRestart(i, includeDelay, true); });
}
// Differs from RestartById only in the last argument passed to DoRestart.
int TweenManager::RewindById(std::string_view id, bool includeDelay) {
    return ForEachWithId(id, [this, includeDelay](std::uint32_t i) { DoRestart(i, includeDelay, false); });
}
int TweenManager::CompleteById(std::string_view id) {
    return ForEachWithId(id, [this](std::uint32_t i) { DoComplete(i); });
}
int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachWithId(id, [this, complete](std::uint32_t i) { DoKill(i, complete); });
}

// Applies the same filter as ForEachWithId and returns the handles in the order of _active, or an
// empty vector when nothing matches.
std::vector<Tween> TweenManager::TweensById(std::string_view id) const {
    std::vector<Tween> found;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = *_cores[index];
        if (core.inUse && !core.killed && !core.nested() && core.id == id) {
            found.push_back(Handle(index));
        }
    }
    return found;
}

// Scans all of _cores instead of _active and does not filter out nested tweens, so a match inside
// a sequence is found too. A null target matches live tweens whose target is still null.
int TweenManager::KillByTarget(const void* target, bool complete) {
    int reached = 0;
    const std::size_t count = _cores.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = *_cores[i];
        if (!core.inUse || core.killed || core.target != target) {
            continue;
        }
        std::uint32_t root = static_cast<std::uint32_t>(i);
        // Climbs to the outermost sequence: if tween 7 has parent 3 and 3 has no parent, 3 is what
        // gets killed, along with whatever else it holds.
        while (CoreAt(root).nested()) {
            root = CoreAt(root).parent;
        }
        DoKill(root, complete);
        // Counts matching tweens, not the roots passed to DoKill.
        ++reached;
    }
    return reached;
}

// Unlike KillByTarget, this passes over nested tweens: a match inside a sequence is neither paused
// nor counted, and its sequence is not touched.
int TweenManager::PauseByTarget(const void* target) {
    int reached = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested() && core.target == target) {
            DoPause(_active[i]);
            ++reached;
        }
    }
    return reached;
}

// Selects tweens exactly as PauseByTarget does, so the two undo each other over the same set.
int TweenManager::PlayByTarget(const void* target) {
    int reached = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested() && core.target == target) {
            DoPlay(_active[i]);
            ++reached;
        }
    }
    return reached;
}

// Takes the count first, so tweens appended to _active by callbacks during the kills survive.
void TweenManager::KillAll(bool complete) {
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& core = CoreAt(_active[i]);
        if (core.inUse && !core.killed && !core.nested()) {
            DoKill(_active[i], complete);
        }
    }
}

int TweenManager::activeCount() const {
    int count = 0;
    for (const std::uint32_t index : _active) {
        const TweenCore& core = *_cores[index];
        // Paused tweens count as well, since the playing flag is not looked at. A sequence holding
        // five tweens adds one, not six.
        count += core.inUse && !core.killed && !core.nested() ? 1 : 0;
    }
    return count;
}

} // namespace Quillon
