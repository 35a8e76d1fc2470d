/*
 * Draws a frame with OpenGL: instanced meshes, particle billboards and debug lines, once through
 * for each enabled camera in order of depth. The constructor builds the programs, buffers and
 * vertex arrays, so a GL context must be current then and for every later call, the destructor
 * included. Render turns each camera into a CameraView, whose matrix and frustum planes the draw
 * methods share. These collect instances on the CPU in vectors that are reused between frames,
 * upload them and return the number of draw calls made. Render empties the DebugDraw list once the
 * frame is done.
 */
#include "platform/render/Renderer.h"

#include "platform/camera/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveGeometry.h"
#include "platform/render/internal/GlCalls.h"
#include "platform/render/internal/Shaders.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Quillon {

namespace render {

// One mesh to draw, uploaded byte for byte. Build describes this layout to GL through offsetof and
// sizeof, with the matrix at attributes 2 to 5 and the colour at 6, so a change here must be
// matched there and in the shader.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
};

// One billboard: xyz of centreSize is the position and w the size. The colour stays in bytes,
// which GL scales to 0..1 on reading.
struct ParticleInstance {
    glm::vec4 centreSize;
    std::uint8_t color[4];
};

struct LineVertex {
    glm::vec3 position;
    glm::vec4 color;
};

// GL names for one mesh at one detail level. Vertices and indices are filled once in Build, while
// instances is refilled for each batch drawn.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;
};

} // namespace render

namespace {

using render::LineVertex;
using render::MeshInstance;
using render::ParticleInstance;

glm::vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

glm::vec3 ToVec3(const Color& color) {
    return {color.r, color.g, color.b};
}

// Uploads `count` items into `buffer`, orphaning the old storage so the driver never waits for
// the previous frame's draw.
template <class T>
void Upload(GLuint buffer, const std::vector<T>& items) {
    // Leaves `buffer` bound to GL_ARRAY_BUFFER. The vertex array refers to the buffer by name, so
    // new storage of another size needs no new attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items.size() * sizeof(T)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data());
}

void InstanceAttribute(GLuint location, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                       std::size_t offset) {
    // Records the attribute in the bound vertex array, reading from the buffer now bound to
    // GL_ARRAY_BUFFER; both must be bound before the call. Divisor 1 advances the attribute once
    // per instance instead of once per vertex.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// Beyond this many times its size an object covers few pixels: it gets the far detail.
constexpr float kFarDetailDistance = 30.0f;
// The unit meshes fit in a sphere of this radius (the 2 m tall capsule and cylinder).
constexpr float kMeshBoundingRadius = 1.12f;

// Box and Plane have no segments, so their near and far geometry is identical. Keeping them in the
// near slot avoids splitting one batch into two draw calls.
bool HasFarDetail(PrimitiveMesh mesh) {
    return mesh != PrimitiveMesh::Box && mesh != PrimitiveMesh::Plane;
}

// What the draw methods need of a camera, worked out once per camera and frame. The right and up
// axes span the particle billboards.
struct CameraView {
    glm::mat4 viewProjection{1.0f};
    std::array<glm::vec4, 6> planes{}; // inward: dot(plane, (p, 1)) >= -radius is inside
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

// Builds the view from the camera's position and rotation alone; the scale of its transform plays
// no part.
CameraView ViewOf(const Camera& camera, int width, int height) {
    const Transform& t = camera.transform();
    const glm::quat rotation = t.rotation();
    CameraView view;
    view.position = t.position();
    view.right = rotation * glm::vec3(1, 0, 0);
    view.up = rotation * glm::vec3(0, 1, 0);
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(rotation);
    // Our cameras look along +z; GL's look along -z.
    const glm::mat4 worldToView =
        glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The clamps keep the projection finite whatever the camera's fields hold: a field of view of
    // 0 becomes 1 degree, a near plane of 0 becomes 0.001, and a far plane at or before the near
    // one moves to 1.01 times its distance.
    const float fov = glm::radians(std::clamp(camera.fieldOfView(), 1.0f, 179.0f));
    const float nearPlane = std::max(camera.nearClipPlane(), 1e-3f);
    const float farPlane = std::max(camera.farClipPlane(), nearPlane * 1.01f);
    view.viewProjection = glm::perspective(fov, aspect, nearPlane, farPlane) * worldToView;
    // The frustum's planes from the rows of the projection (left, right, bottom, top, near, far).
    const glm::mat4 m = glm::transpose(view.viewProjection);
    // Transposing turns glm's columns into rows. A point is inside when -w <= x <= w in clip
    // space, so row 3 plus row 0 gives the left plane and row 3 minus row 0 the right one; y and z
    // follow in the same way.
    for (int i = 0; i < 3; ++i) {
        view.planes[static_cast<std::size_t>(2 * i)] = m[3] + m[i];
        view.planes[static_cast<std::size_t>(2 * i + 1)] = m[3] - m[i];
    }
    for (glm::vec4& plane : view.planes) {
        // With a normal of unit length, the dot product with a point is a distance in world units,
        // which DrawMeshes can compare with a radius.
        plane /= glm::length(glm::vec3(plane));
    }
    return view;
}

} // namespace

// Holds the GL names and the per-frame scratch lists. The names start at 0 and the uniform
// locations at -1, values that GL's delete and uniform calls ignore.
struct Renderer::Impl {
    // Near and far detail of each mesh kind: index kind * 2 + far.
    std::array<render::GpuMesh, kPrimitiveMeshCount * 2> meshes{};
    // Runs parallel to meshes, with the same slot index. Clearing a batch keeps its capacity, so a
    // steady scene soon stops allocating.
    std::array<std::vector<MeshInstance>, kPrimitiveMeshCount * 2> batches;

    GLuint meshProgram = 0;
    GLint meshViewProjection = -1, toSun = -1, sunColor = -1, skyColor = -1, groundColor = -1, ambient = -1,
          fogColor = -1, fogRange = -1, occlusion = -1, cameraPosition = -1;

    GLuint particleProgram = 0;
    GLint particleViewProjection = -1, cameraRight = -1, cameraUp = -1;
    GLuint particleVao = 0, particleCorners = 0, particleInstances = 0;
    std::vector<ParticleInstance> particles;

    GLuint lineProgram = 0;
    GLint lineViewProjection = -1;
    GLuint lineVao = 0, lineVertices = 0;
    std::vector<LineVertex> lines;

    std::vector<Camera*> cameras;

    void Build();
    void Destroy();
    int DrawMeshes(const Camera& camera, const CameraView& view, const RenderSettings& settings);
    int DrawParticles(const Camera& camera, const CameraView& view);
    int DrawLines(const CameraView& view);
};

// Creates everything that lives as long as the renderer. It may throw halfway; the constructor
// then calls Destroy on what exists so far.
void Renderer::Impl::Build() {
    meshProgram = render::BuildProgram("mesh", render::kMeshVertexShader, render::kMeshFragmentShader);
    meshViewProjection = glGetUniformLocation(meshProgram, "uViewProjection");
    toSun = glGetUniformLocation(meshProgram, "uToSun");
    sunColor = glGetUniformLocation(meshProgram, "uSunColor");
    skyColor = glGetUniformLocation(meshProgram, "uSkyColor");
    groundColor = glGetUniformLocation(meshProgram, "uGroundColor");
    ambient = glGetUniformLocation(meshProgram, "uAmbient");
    fogColor = glGetUniformLocation(meshProgram, "uFogColor");
    fogRange = glGetUniformLocation(meshProgram, "uFogRange");
    occlusion = glGetUniformLocation(meshProgram, "uOcclusion");
    cameraPosition = glGetUniformLocation(meshProgram, "uCameraPosition");

    for (int slot = 0; slot < kPrimitiveMeshCount * 2; ++slot) {
        // The slot splits into kind and detail: slot 3 is kind 1, Sphere, with remainder 1, so
        // Far. DrawMeshes computes the same index when it fills the batches, so both must change
        // together.
        const MeshGeometry geometry = BuildPrimitiveGeometry(
            static_cast<PrimitiveMesh>(slot / 2), slot % 2 == 0 ? MeshDetail::Near : MeshDetail::Far);
        render::GpuMesh& mesh = meshes[static_cast<std::size_t>(slot)];
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glGenBuffers(1, &mesh.instances);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshGeometry::Vertex)),
                     geometry.vertices.data(), GL_STATIC_DRAW);
        constexpr GLsizei stride = sizeof(MeshGeometry::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshGeometry::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshGeometry::Vertex, normal)));
        // The index buffer binding is part of the vertex array, so it has to happen while mesh.vao
        // is bound; drawing then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                     geometry.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        constexpr GLsizei instanceStride = sizeof(MeshInstance);
        // A mat4 attribute takes four locations, one per column, each 16 bytes further on: column
        // 2 sits at location 4, 32 bytes into the matrix.
        for (GLuint column = 0; column < 4; ++column) {
            InstanceAttribute(2 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
        }
        InstanceAttribute(6, 4, GL_FLOAT, GL_FALSE, instanceStride, offsetof(MeshInstance, color));
    }

    particleProgram =
        render::BuildProgram("particle", render::kParticleVertexShader, render::kParticleFragmentShader);
    particleViewProjection = glGetUniformLocation(particleProgram, "uViewProjection");
    cameraRight = glGetUniformLocation(particleProgram, "uCameraRight");
    cameraUp = glGetUniformLocation(particleProgram, "uCameraUp");
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleCorners);
    glGenBuffers(1, &particleInstances);
    glBindVertexArray(particleVao);
    // Two triangles that make a square from -1 to 1. These corners have no divisor, so all six are
    // run through for every particle instance.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances);
    InstanceAttribute(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                      offsetof(ParticleInstance, centreSize));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    InstanceAttribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleInstance),
                      offsetof(ParticleInstance, color));

    lineProgram = render::BuildProgram("line", render::kLineVertexShader, render::kLineFragmentShader);
    lineViewProjection = glGetUniformLocation(lineProgram, "uViewProjection");
    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineVertices);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices);
    // Line vertices are plain per-vertex data without a divisor. The buffer has no storage yet;
    // DrawLines supplies it through Upload.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    // Unbinds the vertex array so that later buffer calls cannot alter the line setup by accident.
    glBindVertexArray(0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error("setting up the renderer failed with GL error " + std::to_string(error));
    }
}

// Also works after a Build that stopped halfway, because GL skips the name 0 when deleting. The
// names are not reset, so it runs once per Impl: from the constructor's catch or from the
// destructor.
void Renderer::Impl::Destroy() {
    for (render::GpuMesh& mesh : meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        const GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
    }
    glDeleteVertexArrays(1, &particleVao);
    const GLuint particleBuffers[] = {particleCorners, particleInstances};
    glDeleteBuffers(2, particleBuffers);
    glDeleteVertexArrays(1, &lineVao);
    glDeleteBuffers(1, &lineVertices);
    glDeleteProgram(meshProgram);
    glDeleteProgram(particleProgram);
    glDeleteProgram(lineProgram);
}

// Sorts the visible renderers into one batch per mesh and detail level, then draws each batch with
// a single instanced call. Hidden layers and objects outside the frustum are dropped first.
int Renderer::Impl::DrawMeshes(const Camera& camera, const CameraView& view, const RenderSettings& settings) {
    for (auto& batch : batches) {
        batch.clear();
    }
    for (const MeshRenderer* renderer : MeshRenderer::enabledRenderers()) {
        const SceneObject& object = renderer->sceneObject();
        if (!camera.DrawsLayer(object.layer())) {
            continue;
        }
        const glm::mat4& model = object.transform().localToWorldMatrix();
        const glm::vec4 centre = model[3];
        // The largest squared length among the matrix's three axes, so the bounding sphere also
        // covers an unevenly scaled object. Scales of 1, 3 and 2 give 9, and a radius of 1.12 * 3
        // = 3.36.
        const float scale2 = std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                       glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                       glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))});
        const float radius = kMeshBoundingRadius * std::sqrt(scale2);
        bool inside = true;
        for (const glm::vec4& plane : view.planes) {
            // Lying wholly behind one plane is enough to reject the object. A sphere that
            // straddles a plane is kept.
            if (glm::dot(plane, centre) < -radius) {
                inside = false;
                break;
            }
        }
        if (!inside) {
            continue;
        }
        const glm::vec3 offset = glm::vec3(centre) - view.position;
        // Compares squares to save a root. At scale 2 the far detail starts beyond 60 units: 30 *
        // 30 * 4 = 3600 = 60 * 60. Larger objects therefore keep their near detail for longer.
        const bool far = HasFarDetail(renderer->mesh()) &&
                         glm::dot(offset, offset) > kFarDetailDistance * kFarDetailDistance * scale2;
        batches[static_cast<std::size_t>(renderer->mesh()) * 2 + (far ? 1 : 0)].push_back(
            {model, ToVec4(renderer->currentColor())});
    }
    glUseProgram(meshProgram);
    glUniformMatrix4fv(meshViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    // A sun direction of about zero length cannot be normalised without dividing by zero, so the
    // light then falls straight down. The shader receives the opposite vector, pointing towards
    // the sun.
    const glm::vec3 sunTravel = glm::length(settings.sunDirection) > 1e-6f
                                    ? glm::normalize(settings.sunDirection)
                                    : glm::vec3(0, -1, 0);
    glUniform3fv(toSun, 1, glm::value_ptr(-sunTravel));
    glUniform3fv(sunColor, 1, glm::value_ptr(ToVec3(settings.sun)));
    glUniform3fv(skyColor, 1, glm::value_ptr(ToVec3(settings.sky)));
    glUniform3fv(groundColor, 1, glm::value_ptr(ToVec3(settings.ground)));
    glUniform1f(ambient, settings.ambient);
    glUniform3fv(fogColor, 1, glm::value_ptr(ToVec3(settings.fog)));
    glUniform2f(fogRange, settings.fogStart, settings.fogEnd);
    // The height passed on is at least 0.001, even when the setting is zero or negative.
    glUniform2f(occlusion, std::max(settings.occlusionHeight, 1e-3f), settings.occlusionStrength);
    glUniform3fv(cameraPosition, 1, glm::value_ptr(view.position));
    int calls = 0;
    for (std::size_t slot = 0; slot < batches.size(); ++slot) {
        const auto& batch = batches[slot];
        // Skipping empty slots leaves at most ten calls per camera: two detail levels for four of
        // the kinds, and one each for Box and Plane.
        if (batch.empty()) {
            continue;
        }
        const render::GpuMesh& mesh = meshes[slot];
        glBindVertexArray(mesh.vao);
        Upload(mesh.instances, batch);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.size()));
        ++calls;
    }
    return calls;
}

// Gathers the particles of all enabled systems on the camera's layers into one list and draws them
// in a single call. There is no frustum test here.
int Renderer::Impl::DrawParticles(const Camera& camera, const CameraView& view) {
    particles.clear();
    for (const ParticleSystem* system : ParticleSystem::enabledSystems()) {
        if (!camera.DrawsLayer(system->sceneObject().layer())) {
            continue;
        }
        for (const Particle& particle : system->particles()) {
            const Color32 color = particle.GetCurrentColor();
            particles.push_back(
                {glm::vec4(particle.position, particle.startSize), {color.r, color.g, color.b, color.a}});
        }
    }
    // Returns before any GL state is touched, so a frame without particles needs nothing restored.
    if (particles.empty()) {
        return 0;
    }
    glUseProgram(particleProgram);
    glUniformMatrix4fv(particleViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraRight, 1, glm::value_ptr(view.right));
    glUniform3fv(cameraUp, 1, glm::value_ptr(view.up));
    glBindVertexArray(particleVao);
    Upload(particleInstances, particles);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still tested against the meshes' depth but write none of their own, so a
    // translucent one does not block another drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    // Restores the state that the other passes rely on. Depth writes matter most: glClear obeys
    // the depth mask, so with writes left off the next camera's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    return 1;
}

// Expands each requested line into two coloured vertices, so 10 lines upload 20. Camera layers do
// not apply to them.
int Renderer::Impl::DrawLines(const CameraView& view) {
    lines.clear();
    for (const DebugDraw::Line& line : DebugDraw::lines()) {
        lines.push_back({line.from, ToVec4(line.color)});
        lines.push_back({line.to, ToVec4(line.color)});
    }
    if (lines.empty()) {
        return 0;
    }
    glUseProgram(lineProgram);
    glUniformMatrix4fv(lineViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glBindVertexArray(lineVao);
    Upload(lineVertices, lines);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
    return 1;
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {
    try {
        _impl->Build();
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the GL objects made
        // so far have to be deleted here.
        _impl->Destroy();
        throw;
    }
}

Renderer::~Renderer() {
    _impl->Destroy();
}

void Renderer::Render(int width, int height) {
    // A minimised window may report a size of 0; at least one pixel each way keeps the viewport
    // and the aspect ratio valid.
    width = std::max(width, 1);
    height = std::max(height, 1);
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Depth writes have to be on before the clear below, or the old depth values would stay.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in our +z-forward world; through the
    // flip into GL's view space that shows as clockwise.
    glFrontFace(GL_CW);
    // The sky colour fills whatever no mesh covers, and the whole frame when no camera is enabled.
    glClearColor(_settings.sky.r, _settings.sky.g, _settings.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    auto& cameras = _impl->cameras;
    // Sorts a copy, so the shared list of enabled cameras keeps its order. The stable sort draws
    // cameras of equal depth in the order of that list.
    cameras.assign(Camera::enabledCameras().begin(), Camera::enabledCameras().end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    bool first = true;
    for (const Camera* camera : cameras) {
        if (!first) {
            glClear(GL_DEPTH_BUFFER_BIT); // drawn over what the cameras below drew
        }
        const CameraView view = ViewOf(*camera, width, height);
        // Meshes go first: particles blend over the colours already drawn and are hidden by the
        // depth the meshes wrote.
        _drawCalls += _impl->DrawMeshes(*camera, view, _settings);
        _drawCalls += _impl->DrawParticles(*camera, view);
        // Debug lines appear only in the view of the camera with the lowest depth; the later
        // cameras draw over them.
        if (first) {
            _drawCalls += _impl->DrawLines(view);
        }
        first = false;
    }
    // Runs even when no camera drew, so requests do not pile up from frame to frame.
    DebugDraw::Clear();
    glBindVertexArray(0);
    glUseProgram(0);
}

// Blocks until the GPU has completed all commands issued so far.
void Renderer::Finish() const {
    glFinish();
}

std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) const {
    // Four bytes per pixel, RGBA. Unlike Render, this does not raise the sizes to 1: they must not
    // be negative, and a zero gives an empty result.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom up; images run top down.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 copies GL's row 2, row 1 copies row 1 and row 2 copies
        // row 0.
        std::copy_n(pixels.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
                    row, flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return flipped;
}

} // namespace Quillon
