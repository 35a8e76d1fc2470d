#pragma once

namespace Quillon {

// How the navmesh is built. Lengths in metres, angles in degrees.
struct NavMeshBakeSettings {
    float agentRadius = 0.5f;   // walkable ground keeps this far from walls and solids
    float agentHeight = 2.0f;   // the clearance an agent needs under overhangs
    float agentMaxClimb = 0.4f; // the highest step an agent walks up
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;      // horizontal resolution of the voxel grid
    float cellHeight = 0.1f;    // vertical resolution of the voxel grid
    float minRegionArea = 2.0f; // square metres: smaller isolated patches are dropped
    float maxEdgeLength = 12.0f;
};

} // namespace Quillon
