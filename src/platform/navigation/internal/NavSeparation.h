#pragma once

#ifndef QUILLON_MODULE_NAVIGATION_INTERNAL
#error "navigation/internal/NavSeparation.h is private to the navigation module; use its public headers"
#endif

// Internal: pushes overlapping agents apart on the ground plane.

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Quillon::internal {

class NavSeparation {
public:
    struct Body {
        glm::vec3 position{0.0f};
        float radius = 0.0f;
        bool moving = false; // walking a path this tick
        // Out: the largest sum of radii with a standing body this one touched (0 if none).
        float touchedStanding = 0.0f;
        // Out: the largest sum of radii with any body this one touched (0 if none).
        float touched = 0.0f;
    };

    std::vector<Body>& bodies() { return _bodies; }

    // Moves the bodies apart in x and z. Two walking or two standing bodies share a push; a walking
    // body that runs into a standing one takes all of it and slides round it, so standing agents are
    // not shoved off their spot.
    void Resolve(int passes);

private:
    // Buckets the bodies into a grid over their bounds.
    void BuildGrid(float largestRadius);
    // Adds the push that separates bodies i and j; false when they do not overlap.
    bool PushApart(std::uint32_t i, std::uint32_t j);

    std::vector<Body> _bodies;
    std::vector<glm::vec3> _push;

    // A uniform grid, rebuilt each pass: the bodies of cell c are _order[_cellStart[c].._cellStart[c+1]).
    float _cellSize = 1.0f;
    float _originX = 0.0f;
    float _originZ = 0.0f;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint32_t> _cellStart;
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _cellOf;
    std::vector<std::uint32_t> _cursor;
};

} // namespace Quillon::internal
