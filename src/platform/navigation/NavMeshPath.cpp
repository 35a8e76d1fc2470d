/*
 * Copies, clears, measures and replaces the corner list of a path and names its status.
 */
#include "platform/navigation/NavMeshPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillon {

std::size_t NavMeshPath::GetCornersNonAlloc(std::span<glm::vec3> results) const {
    const std::size_t count = std::min(results.size(), _corners.size());
    // The smaller of the two sizes bounds the copy, so a short buffer receives just the first
    // corners.
    std::copy_n(_corners.begin(), count, results.begin());
    return count;
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::length() const {
    float length = 0.0f;
    // Starting at the second corner gives 0 for an empty or one-corner path; segments of 3 and 4
    // give 7.
    for (std::size_t i = 1; i < _corners.size(); ++i) {
        length += glm::distance(_corners[i - 1], _corners[i]);
    }
    return length;
}

void NavMeshPath::Assign(std::vector<glm::vec3> corners, NavMeshPathStatus status) {
    _corners = std::move(corners);
    _status = status;
}

const char* ToString(NavMeshPathStatus status) {
    switch (status) {
    case NavMeshPathStatus::PathComplete:
        return "PathComplete";
    case NavMeshPathStatus::PathPartial:
        return "PathPartial";
    case NavMeshPathStatus::PathInvalid:
        return "PathInvalid";
    }
    // Reached only by a value outside the enum.
    return "?";
}

} // namespace Quillon
