#pragma once

#include "platform/reflect/Color.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillon {

// The look of the lighting every camera shares.
struct RenderSettings {
    Color sky{0.55f, 0.70f, 0.86f, 1.0f};    // the main camera's clear colour and the upper ambient
    Color ground{0.52f, 0.48f, 0.42f, 1.0f}; // the lower ambient
    Color sun{0.85f, 0.80f, 0.70f, 1.0f};
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.45f}; // the way the light travels
    float ambient = 0.75f;                        // share of the hemispheric ambient
    Color fog{0.62f, 0.74f, 0.86f, 1.0f};
    float fogStart = 60.0f; // metres from the camera
    float fogEnd = 260.0f;
    // Vertical faces darken towards the ground up to this height (metres): objects read as
    // standing on it rather than floating.
    float occlusionHeight = 1.2f;
    float occlusionStrength = 0.35f;
};

// A forward renderer of the scene's MeshRenderers (instanced per mesh kind), particles and
// debug lines, for every enabled Camera in ascending depth. Needs a current OpenGL 3.3 core
// context for its whole life; construction throws std::runtime_error when the context lacks
// what it needs.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderSettings& settings() { return _settings; }

    // Draws one frame into the current framebuffer of `width` x `height` pixels. Without any
    // enabled camera the frame is the sky.
    void Render(int width, int height);
    // Draw calls of the last Render.
    int drawCalls() const { return _drawCalls; }
    // Waits until everything drawn so far is in the framebuffer (for timing a frame honestly).
    void Finish() const;
    // The framebuffer as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    struct Impl;

private:
    RenderSettings _settings;
    std::unique_ptr<Impl> _impl;
    int _drawCalls = 0;
};

} // namespace Quillon
