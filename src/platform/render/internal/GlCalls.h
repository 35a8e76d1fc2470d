#pragma once

#ifndef QUILLON_MODULE_RENDER_INTERNAL
#error "render/internal/GlCalls.h is private to the render module; use its public headers"
#endif

// GL 3.3 core entry points: on Linux libOpenGL exports them, so no loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
