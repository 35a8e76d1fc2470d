/*
 * Turns an ever-growing zone number into a zone of the list, a loop pass and a count of levels
 * played. The constructor checks the loop settings, and the other methods divide and index on the
 * strength of that check. RandomLevel combines the zone number with its pass to pick a level,
 * either in list order or in a shuffle that is recomputed on each call, so no order has to be
 * stored.
 */
#include "game/Features/Level/ZoneProgression.h"

#include "game/Features/Level/ZoneList.h"
#include "game/Features/Level/ZoneListValidation.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

namespace {
constexpr int kShuffleHashMax = 2147483647;

std::string Describe(const ZoneList& zoneList) {
    return "ZoneList \"" + zoneList.assetName() + "\"";
}
} // namespace

ZoneProgression::ZoneProgression(const ZoneList& zoneList) : _zoneList(zoneList) {
    // Once this passes, zoneCount - loopAgainFrom is at least 1, so the divisions below never
    // divide by zero.
    if (std::optional<std::string> problem = ZoneListLoopProblem(zoneList)) {
        throw std::runtime_error(Describe(zoneList) + ": " + *problem);
    }
}

int ZoneProgression::ZoneIndex(int zoneNumber) const {
    if (zoneNumber < 0) {
        throw std::invalid_argument("ZoneProgression: zone number " + std::to_string(zoneNumber) +
                                    " is negative");
    }
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    if (zoneNumber < zoneCount) {
        return zoneNumber;
    }
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    // With 5 zones looping from 2, the loop is 3 long: zone number 9 gives 2 + (9 - 5) % 3 = 3.
    return loopAgainFrom + (zoneNumber - zoneCount) % (zoneCount - loopAgainFrom);
}

const ZoneConfig& ZoneProgression::ZoneFor(int zoneNumber) const {
    return _zoneList.zones[ZoneIndex(zoneNumber)];
}

// With 5 zones looping from 2, zone number 4 gives 2 / 3 = 0, 5 gives 1 and 9 gives 7 / 3 = 2.
int ZoneProgression::LoopPass(int zoneNumber) const {
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    // Zone numbers before the tail give pass 0 (or below, truncated toward zero).
    return (zoneNumber - loopAgainFrom) / (zoneCount - loopAgainFrom);
}

std::int64_t ZoneProgression::CompletedLevels(int zoneNumber, int levelNumber) const {
    // Held in 64 bits so that the multiplication by the tail below is done in 64 bits too.
    const std::int64_t loopPass = LoopPass(zoneNumber);
    const int zoneCount = static_cast<int>(_zoneList.zones.size());
    const int loopAgainFrom = _zoneList.loopAgainFrom;
    std::int64_t total = 0;
    // Still in the first round, so the zones before this one are simply added up. The pass can be
    // negative here, hence not a test for 0.
    if (loopPass <= 0) {
        for (int i = 0; i < std::min(zoneNumber, zoneCount); ++i) {
            total += LevelCount(i);
        }
    } else {
        const int currentIndex = ZoneIndex(zoneNumber);
        std::int64_t tail = 0;
        for (int i = 0; i < zoneCount; ++i) {
            total += LevelCount(i);
            if (i >= loopAgainFrom) {
                tail += LevelCount(i);
            }
        }
        // The full list already contains the first run through the tail, so only pass - 1 further
        // runs are added. With 5 zones of 2 levels looping from 2, zone number 9 and level 1 give
        // 10 + 1 * 6, then 2 for the zone at index 2, then 1: 19.
        total += (loopPass - 1) * tail;
        for (int i = loopAgainFrom; i < currentIndex; ++i) {
            total += LevelCount(i);
        }
    }
    return total + levelNumber;
}

// In a zone of 3 levels, 5 becomes 2. An empty zone turns a non-negative number into -1;
// RandomLevel reports such a zone before it looks at the level number.
int ZoneProgression::ClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber) {
    if (levelNumber < 0) {
        return 0;
    }
    return std::min(levelNumber, static_cast<int>(zoneConfig.levels.size()) - 1);
}

const LevelConfig& ZoneProgression::RandomLevel(int zoneNumber, int levelNumber,
                                                const ZoneConfig& zoneConfig) const {
    const std::vector<LevelConfig>& levels = zoneConfig.levels;
    const int levelCount = static_cast<int>(levels.size());
    if (levelCount == 0) {
        // Pointer subtraction finds the index, so zoneConfig must be an element of the list
        // itself, not a copy.
        const auto index = &zoneConfig - _zoneList.zones.data();
        throw std::runtime_error(Describe(_zoneList) + ": zones[" + std::to_string(index) +
                                 "] has no levels");
    }
    if (levelNumber < 0 || levelNumber >= levelCount) {
        throw std::out_of_range("ZoneProgression: level " + std::to_string(levelNumber) +
                                " is outside a zone of " + std::to_string(levelCount) + " levels");
    }
    // The first round keeps the list order even when loopRandom is set.
    if (zoneNumber < static_cast<int>(_zoneList.zones.size()) || !_zoneList.loopRandom) {
        return levels[levelNumber];
    }
    std::vector<int> order(levelCount);
    std::iota(order.begin(), order.end(), 0);
    const int pass = LoopPass(zoneNumber);
    // Swaps alone change the order, so it stays a permutation and each level appears once. With 3
    // levels, a hash of 7 at i = 0 swaps positions 0 and 7 % 3 = 1.
    for (int i = 0; i < levelCount; ++i) {
        // The hash index wraps past the int range rather than overflow.
        const int index = static_cast<int>(static_cast<std::uint32_t>(pass) + static_cast<std::uint32_t>(i));
        const int hash = _hashFunction.Range(0, kShuffleHashMax, index);
        std::swap(order[i], order[hash % levelCount]);
    }
    return levels[order[levelNumber]];
}

std::int64_t ZoneProgression::LevelCount(int zoneIndex) const {
    return static_cast<std::int64_t>(_zoneList.zones[zoneIndex].levels.size());
}

} // namespace Quillon
