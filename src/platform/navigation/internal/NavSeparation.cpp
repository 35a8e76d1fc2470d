/*
 * Pushes overlapping bodies apart in the horizontal plane and leaves their heights alone. Resolve
 * runs up to the given number of passes: each sorts the bodies into a grid, lets PushApart test
 * neighbouring pairs and add up their pushes in _push, then moves the bodies together. It ends
 * early once a pass finds no overlap. Contacts are recorded on the bodies for the caller to read
 * afterwards.
 */
#include "platform/navigation/internal/NavSeparation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillon::internal {

namespace {

constexpr float kGoldenAngle = 2.39996323f;
// Share of a walking body's push turned sideways, so that a head-on meeting with a standing body
// ends with the walker going round it.
constexpr float kSlide = 0.15f;
// Grid cells per body at most (the cells grow when the bodies are spread far apart).
constexpr std::size_t kCellsPerBody = 64;

} // namespace

// Needs at least one body and a positive radius, which Resolve checks first. Bodies are grouped by
// a counting sort: those of cell c occupy _order from _cellStart[c] up to, but not including,
// _cellStart[c + 1].
void NavSeparation::BuildGrid(float largestRadius) {
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const Body& body : _bodies) {
        minX = std::min(minX, body.position.x);
        maxX = std::max(maxX, body.position.x);
        minZ = std::min(minZ, body.position.z);
        maxZ = std::max(maxZ, body.position.z);
    }
    // A cell at least as wide as the widest overlap, so only neighbouring cells can touch.
    const float extent = std::max(maxX - minX, maxZ - minZ);
    // Bounds the memory used when bodies are far apart. Ten bodies give a limit of 1024, whose
    // root is 32, so an extent of 320 forces cells at least 10 wide however small the radii are.
    // The + 1 below can take the grid slightly over, here to 33 columns.
    const float maxCells = static_cast<float>(std::max<std::size_t>(1024, _bodies.size() * kCellsPerBody));
    _cellSize = std::max(largestRadius * 2.0f, extent / std::sqrt(maxCells));
    _originX = minX;
    _originZ = minZ;
    _columns = static_cast<int>((maxX - minX) / _cellSize) + 1;
    _rows = static_cast<int>((maxZ - minZ) / _cellSize) + 1;

    const std::size_t cellCount = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    _cellStart.assign(cellCount + 1, 0);
    _cellOf.resize(_bodies.size());
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const int column =
            std::min(_columns - 1, static_cast<int>((_bodies[i].position.x - minX) / _cellSize));
        const int row = std::min(_rows - 1, static_cast<int>((_bodies[i].position.z - minZ) / _cellSize));
        _cellOf[i] = static_cast<std::uint32_t>(row * _columns + column);
        // Counted one slot ahead, so that the running sum below turns counts into start positions.
        // Counts of 2, 0 and 3 become starts 0, 2, 2 and 5.
        ++_cellStart[_cellOf[i] + 1];
    }
    for (std::size_t c = 1; c <= cellCount; ++c) {
        _cellStart[c] += _cellStart[c - 1];
    }
    // Filled in body order, so each cell lists its bodies in ascending order.
    _order.resize(_bodies.size());
    // Filling advances a write position per cell, so it works on a copy and leaves _cellStart
    // intact for the pair search.
    _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::uint32_t i = 0; i < _bodies.size(); ++i) {
        _order[_cursor[_cellOf[i]]++] = i;
    }
}

// Returns whether the two overlap and only adds to _push; positions stay fixed, so every pair in a
// pass sees the same layout.
bool NavSeparation::PushApart(std::uint32_t i, std::uint32_t j) {
    Body& a = _bodies[i];
    Body& b = _bodies[j];
    const float reach = a.radius + b.radius;
    glm::vec3 apart{a.position.x - b.position.x, 0.0f, a.position.z - b.position.z};
    const float distanceSquared = glm::dot(apart, apart);
    if (distanceSquared >= reach * reach) {
        return false;
    }
    const float distance = std::sqrt(distanceSquared);
    if (distance > 1e-5f) {
        apart /= distance;
    } else {
        // Coinciding bodies have no direction between them, so one is made from the lower index.
        // The flip for i > j gives each body the same direction whichever order the pair arrives
        // in, and the result is repeatable.
        const float angle = kGoldenAngle * static_cast<float>(std::min(i, j) + 1);
        apart = {std::cos(angle), 0.0f, std::sin(angle)};
        if (i > j) {
            apart = -apart;
        }
    }
    const float overlap = reach - distance;
    // The push direction turned a quarter turn in the horizontal plane.
    const glm::vec3 side{-apart.z, 0.0f, apart.x};
    // Keeps the largest sum of radii met over all passes, not the depth of the overlap.
    a.touched = std::max(a.touched, reach);
    b.touched = std::max(b.touched, reach);
    if (a.moving == b.moving) {
        // Two walkers or two standing bodies share the correction. With radii of 0.5 and a
        // distance of 0.8 the overlap is 0.2, so each moves 0.1.
        _push[i] += apart * (overlap * 0.5f);
        _push[j] -= apart * (overlap * 0.5f);
    } else if (a.moving) {
        // The standing body holds its place and the walker takes the whole overlap: for 0.2, that
        // is 0.2 away and 0.03 sideways.
        _push[i] += (apart + side * kSlide) * overlap;
        a.touchedStanding = std::max(a.touchedStanding, reach);
    } else {
        // Both parts change sign for b, so a walker turns to the same side of its own push
        // direction in either role.
        _push[j] -= (apart + side * kSlide) * overlap;
        b.touchedStanding = std::max(b.touchedStanding, reach);
    }
    return true;
}

void NavSeparation::Resolve(int passes) {
    float largest = 0.0f;
    for (Body& body : _bodies) {
        largest = std::max(largest, body.radius);
        // Cleared before the early return, so contacts from an earlier call never linger.
        body.touchedStanding = 0.0f;
        body.touched = 0.0f;
    }
    if (_bodies.size() < 2 || largest <= 0.0f) {
        return;
    }
    _push.assign(_bodies.size(), glm::vec3{0.0f});
    for (int pass = 0; pass < passes; ++pass) {
        // Positions changed in the previous pass, so the old cells no longer hold.
        BuildGrid(largest);
        std::fill(_push.begin(), _push.end(), glm::vec3{0.0f});
        bool any = false;
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) {
                const std::uint32_t cell = static_cast<std::uint32_t>(row * _columns + column);
                for (std::uint32_t k = _cellStart[cell]; k < _cellStart[cell + 1]; ++k) {
                    const std::uint32_t i = _order[k];
                    // Each pair once: the rest of this cell, then the four cells ahead of it.
                    for (std::uint32_t m = k + 1; m < _cellStart[cell + 1]; ++m) {
                        // The |= form always calls PushApart; a short-circuiting || would skip the
                        // pushes after the first overlap.
                        any |= PushApart(i, _order[m]);
                    }
                    // The other four neighbours reach this cell through their own lists: cell (2,
                    // 3) tests (3, 3), while (1, 3) tests (2, 3). No offset points to a lower row,
                    // so r needs no check against 0.
                    constexpr int kAhead[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
                    for (const auto& [dx, dz] : kAhead) {
                        const int c = column + dx;
                        const int r = row + dz;
                        if (c < 0 || c >= _columns || r >= _rows) {
                            continue;
                        }
                        const std::uint32_t other = static_cast<std::uint32_t>(r * _columns + c);
                        for (std::uint32_t m = _cellStart[other]; m < _cellStart[other + 1]; ++m) {
                            any |= PushApart(i, _order[m]);
                        }
                    }
                }
            }
        }
        if (!any) {
            return;
        }
        // Moving a body can create a new overlap with another neighbour, which is left to the next
        // pass; after the last one, some overlap may remain.
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            _bodies[i].position += _push[i];
        }
    }
}

} // namespace Quillon::internal
