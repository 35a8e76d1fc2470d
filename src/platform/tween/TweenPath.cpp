/*
 * Turns a list of points into a curve that can be sampled by distance travelled. Build stores the
 * points and a table of running arc lengths, which PointAt searches to turn a fraction of the
 * length into a segment and a local parameter for Evaluate. DirectionAt takes differences of
 * PointAt. The table depends on the points, type and closed flag, so these may change only
 * together, through Build.
 */
#include "platform/tween/TweenPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillon {

namespace {
// Enough for arc-length lookups along route-sized curves to stay within a small fraction of a unit.
constexpr int kCurveSamplesPerSegment = 16;
constexpr float kDirectionStep = 1e-3f;
} // namespace

void TweenPath::Build(std::span<const glm::vec3> points, PathType type, bool closed) {
    _points.assign(points.begin(), points.end());
    _type = type;
    // A single point cannot be closed, as there is no second point to return from.
    _closed = closed && _points.size() > 1;
    _cumulative.clear();
    const int count = static_cast<int>(_points.size());
    // Four points give three segments when open and four when closed, the last one leading back to
    // the first point.
    _segments = count < 2 ? 0 : (_closed ? count : count - 1);
    // A straight segment needs only its end sampled, as its length is exact.
    _samplesPerSegment = type == PathType::Linear ? 1 : kCurveSamplesPerSegment;
    if (count == 0) {
        return;
    }
    // One entry per sample plus the leading zero: three curved segments take 3 * 16 + 1 = 49.
    _cumulative.reserve(static_cast<std::size_t>(_segments * _samplesPerSegment + 1));
    _cumulative.push_back(0.f);
    glm::vec3 previous = _points[0];
    for (int segment = 0; segment < _segments; ++segment) {
        for (int k = 1; k <= _samplesPerSegment; ++k) {
            const glm::vec3 point = Evaluate(segment, static_cast<float>(k) / _samplesPerSegment);
            _cumulative.push_back(_cumulative.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

glm::vec3 TweenPath::Control(int index) const {
    const int count = static_cast<int>(_points.size());
    if (_closed) {
        // The second modulo handles negative indices: with four points, -1 gives (-1 + 4) % 4 = 3,
        // the last point.
        return _points[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    // Beyond the ends of an open path the end point is repeated, which gives the first and last
    // curve segments their missing neighbour.
    return _points[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

glm::vec3 TweenPath::Evaluate(int segment, float u) const {
    const glm::vec3 p1 = Control(segment);
    const glm::vec3 p2 = Control(segment + 1);
    if (_type == PathType::Linear) {
        return p1 + (p2 - p1) * u;
    }
    const glm::vec3 p0 = Control(segment - 1);
    const glm::vec3 p3 = Control(segment + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Uniform Catmull-Rom: u = 0 yields p1 and u = 1 yields p2, so neighbouring segments meet at
    // the points.
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

glm::vec3 TweenPath::PointAt(float fraction) const {
    if (_points.empty()) {
        return glm::vec3(0.f);
    }
    // Covers a single point and points that all coincide, where there is no length to divide up.
    if (_segments == 0 || length() <= 0.f) {
        return _points[0];
    }
    const float distance = std::clamp(fraction, 0.f, 1.f) * length();
    // First sample at or beyond the distance; the point lies between it and the one before.
    auto it = std::lower_bound(_cumulative.begin() + 1, _cumulative.end(), distance);
    if (it == _cumulative.end()) {
        --it;
    }
    const int sample = static_cast<int>(it - _cumulative.begin());
    const float before = _cumulative[static_cast<std::size_t>(sample - 1)];
    const float span = *it - before;
    // Coinciding samples have no span, so the division is skipped.
    const float within = span > 0.f ? (distance - before) / span : 0.f;
    // Entry 0 is the path's start, hence the minus one. With 16 samples per segment, sample 20
    // gives segment 1 and k = 3, so u lies between 3/16 and 4/16.
    const int segment = (sample - 1) / _samplesPerSegment;
    const int k = (sample - 1) % _samplesPerSegment;
    return Evaluate(segment, (static_cast<float>(k) + within) / _samplesPerSegment);
}

glm::vec3 TweenPath::DirectionAt(float fraction) const {
    const float f = std::clamp(fraction, 0.f, 1.f);
    // A central difference that becomes one-sided at the ends, since the fractions are clamped; a
    // closed path does not wrap round here either.
    const glm::vec3 delta =
        PointAt(std::min(1.f, f + kDirectionStep)) - PointAt(std::max(0.f, f - kDirectionStep));
    const float length = glm::length(delta);
    return length > 1e-6f ? delta / length : glm::vec3(0.f);
}

} // namespace Quillon
