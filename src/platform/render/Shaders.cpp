/*
 * Turns GLSL text into linked programs and holds the text for three of them: lit mesh instances,
 * camera-facing particles and coloured lines. BuildProgram sends both stages through Compile,
 * links the result and returns a program the caller owns; a compile or link error becomes an
 * exception carrying the driver's log. The sources fix the attribute slots with layout qualifiers,
 * so the code that sets up vertex arrays must use the same numbers.
 */
#include "platform/render/internal/Shaders.h"

#include <stdexcept>
#include <string>

namespace Quillon::render {

namespace {

// Returns a shader object the caller must delete. `name` serves only the error text, and a stage
// other than GL_VERTEX_SHADER is reported there as a fragment shader.
GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The null length array makes GL read up to the terminating zero, so `source` must be
    // null-terminated.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    // glCompileShader returns nothing; a syntax error shows only in this status.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_FALSE) {
        // Zeroed so the message still ends cleanly if the driver writes no log; a longer log is
        // cut to 2047 characters and the terminator.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // Deleted only after its log is read, and before the throw, because the handle never
        // reaches the caller.
        glDeleteShader(shader);
        throw std::runtime_error(std::string("the ") + name +
                                 (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Linking pairs vertex outputs with fragment inputs by name and type, so renaming vColor in
    // just one source compiles but fails here.
    glLinkProgram(program);
    // A shader still attached is only marked for deletion and goes away with the program. Doing
    // this before the status check covers both the success and the failure path.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_FALSE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("the ") + name + " shaders do not link: " + log);
    }
    return program;
}

// Per instance: the model matrix (four columns) and the colour.
const char* const kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Transforms are rotation and scale: the inverse transpose is the model's own 3x3 with each
    // axis divided by its squared length, far cheaper per vertex than an inverse.
    mat3 axes = mat3(model);
    vec3 squared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = axes * (aNormal / max(squared, vec3(1e-12)));
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lambert with a little wrap, hemispheric ambient, height occlusion on upright faces, fog.
const char* const kMeshFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec2 uOcclusion;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    const float wrap = 0.4;
    float diffuse = max((dot(n, uToSun) + wrap) / (1.0 + wrap), 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * uAmbient;
    float upright = 1.0 - max(n.y, 0.0);
    float low = 1.0 - clamp(vWorld.y / uOcclusion.x, 0.0, 1.0);
    float occlusion = 1.0 - uOcclusion.y * low * low * upright;
    vec3 lit = vColor.rgb * (ambient * occlusion + uSunColor * diffuse * (0.6 + 0.4 * occlusion));
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// A camera-facing quad per particle: centre and size, then the colour.
const char* const kParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aCentreSize.w * 0.5);
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Rounds the quad into a soft disc: full alpha up to 0.55 from the centre in corner units, fading
// to nothing at 1. At 0.775, halfway, smoothstep gives 0.5 and the alpha is halved. Fully faded
// fragments are discarded, so they write neither colour nor depth.
const char* const kParticleFragmentShader = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// There is no model matrix, so positions must already be in world space.
const char* const kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour is interpolated between the two ends of a line and takes no lighting or fog, unlike
// the meshes.
const char* const kLineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

} // namespace Quillon::render
