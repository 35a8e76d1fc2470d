/*
 * Builds the text that identifies a pickup's record from its zone, level and position. The systems
 * that write and look up records both go through CollectibleKey, so changing the format or the
 * rounding would leave existing records unfound. Pickups of one level whose coordinates round to
 * the same thousandths share a record.
 */
#include "game/Features/Collectibles/CollectibleKey.h"

#include "game/Common/Storage/SaveKeys.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Quillon {

std::string CollectibleCoordinate(float value) {
    // to_chars ignores the locale and rounds the exact value correctly.
    char text[64];
    // The largest finite float has 39 integer digits, so sign, point and three decimals bring the
    // text to at most 44 characters.
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 3);
    if (error != std::errc()) {
        throw std::logic_error("CollectibleCoordinate: the coordinate does not fit in 64 characters");
    }
    // to_chars writes no terminating null, so the length has to come from the end pointer.
    std::string_view written(text, static_cast<std::size_t>(end - text));
    // "-0.000" holds only zeros and the point after its sign and loses the minus; "-0.001" keeps
    // it because of the 1.
    if (written.starts_with('-') && written.find_first_not_of("0.", 1) == std::string_view::npos) {
        written.remove_prefix(1); // a negative value that rounds to zero
    }
    return std::string(written);
}

std::string CollectibleKey(int zoneNumber, int levelNumber, const glm::vec3& position) {
    std::string key = SaveKeys::collectibleID;
    key += std::to_string(zoneNumber);
    key += '_';
    key += std::to_string(levelNumber);
    key += "_(";
    key += CollectibleCoordinate(position.x);
    key += ", ";
    key += CollectibleCoordinate(position.y);
    key += ", ";
    key += CollectibleCoordinate(position.z);
    key += ')';
    return key;
}

} // namespace Quillon
