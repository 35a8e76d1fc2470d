#pragma once

#ifndef QUILLON_MODULE_RENDER_INTERNAL
#error "render/internal/Shaders.h is private to the render module; use its public headers"
#endif

#include "platform/render/internal/GlCalls.h"

namespace Quillon::render {

// Compiles and links a program; throws std::runtime_error with the driver's log on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);

// Shaders keep to what GLSL ES 3.00 also has.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kParticleVertexShader;
extern const char* const kParticleFragmentShader;
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;

} // namespace Quillon::render
