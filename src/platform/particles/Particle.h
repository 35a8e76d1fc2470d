#pragma once

#include "platform/reflect/Color.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>

namespace Quillon {

// A colour of 8-bit channels, 0..255.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;

    static Color32 From(const Color& color) {
        auto channel = [](float value) {
            const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
            return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
};

// One live particle of a ParticleSystem (world space).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startSize = 1.0f;
    Color32 startColor;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f; // the particle dies when it reaches 0

    float age() const { return startLifetime - remainingLifetime; }
    // Nothing changes colour over a lifetime yet: the current colour is the start colour.
    Color32 GetCurrentColor() const { return startColor; }
};

} // namespace Quillon
