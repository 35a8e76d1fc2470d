#pragma once

namespace Quillon {

// Shader property ids the game sets on materials, each looked up by name once.
struct ShaderParams {
    static const int desaturate;
    static const int alpha;
    static const int mainTexture;
    static const int color;
    static const int rampTexture;
    static const int rimTexture;
};

} // namespace Quillon
