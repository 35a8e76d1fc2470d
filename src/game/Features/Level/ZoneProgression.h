#pragma once

#include "game/Common/Utilities/WangHash.h"

#include <cstdint>
#include <limits>

namespace Quillon {

class LevelConfig;
class ZoneConfig;
class ZoneList;

// The arithmetic of the player's position (zone number, level number) over a zone list: zones 0
// to n-1 are played once, then zones loopAgainFrom to n-1 over and over, each loop pass with its
// own level order when loopRandom is set. The loop settings are checked once, when the progression
// is made; the list must keep its zones and settings while the progression is used.
class ZoneProgression {
public:
    // Throws std::runtime_error naming the list and the field when the list has no zones or
    // loopAgainFrom is not one of them.
    explicit ZoneProgression(const ZoneList& zoneList);

    // The highest zone number a level can be loaded at: its next zone must still be numbered.
    static constexpr int kLastZoneNumber = std::numeric_limits<int>::max() - 1;
    // A zone number from 0 to kLastZoneNumber.
    static bool IsPlayableZoneNumber(int zoneNumber) {
        return zoneNumber >= 0 && zoneNumber <= kLastZoneNumber;
    }

    // The index in the zone list that a zone number plays; a negative zone number throws.
    int ZoneIndex(int zoneNumber) const;
    const ZoneConfig& ZoneFor(int zoneNumber) const;
    // 0 for the first round, 1 for the first loop, ...; integer division truncating toward zero.
    int LoopPass(int zoneNumber) const;
    // Levels played before (zone number, level number), every zone passed and every loop included.
    // 64 bits: far into the loop this passes the int range.
    std::int64_t CompletedLevels(int zoneNumber, int levelNumber) const;

    // 0 for a negative level number, else at most the zone's last level.
    static int ClampedLevelNumber(const ZoneConfig& zoneConfig, int levelNumber);
    // The level at `levelNumber` of `zoneConfig` (the zone `zoneNumber` plays), in the pass's
    // shuffled order for a looped zone with loopRandom. The order depends only on the pass and the
    // level count, so replaying a pass gives the same order.
    const LevelConfig& RandomLevel(int zoneNumber, int levelNumber, const ZoneConfig& zoneConfig) const;

    const ZoneList& zoneList() const { return _zoneList; }

private:
    std::int64_t LevelCount(int zoneIndex) const;

    const ZoneList& _zoneList;
    WangHash _hashFunction{3};
};

} // namespace Quillon
