#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Quillon {

enum class PathType {
    Linear,     // straight segments between the points
    CatmullRom, // a smooth curve through every point
};

// A path through points, walked at constant speed: PointAt(f) is the point a fraction f of the
// path's length from its start. Build() reuses the storage of the previous path.
class TweenPath {
public:
    void Build(std::span<const glm::vec3> points, PathType type, bool closed);

    float length() const { return _cumulative.empty() ? 0.f : _cumulative.back(); }
    // f is clamped to [0, 1]; an empty path gives the origin.
    glm::vec3 PointAt(float fraction) const;
    // The unit direction of travel at f; zero where the path has no length.
    glm::vec3 DirectionAt(float fraction) const;

private:
    glm::vec3 Evaluate(int segment, float u) const;
    glm::vec3 Control(int index) const;

    std::vector<glm::vec3> _points;
    // Arc length at each sample: sample k of segment s is at u = k / samplesPerSegment.
    std::vector<float> _cumulative;
    PathType _type = PathType::Linear;
    bool _closed = false;
    int _segments = 0;
    int _samplesPerSegment = 1;
};

} // namespace Quillon
