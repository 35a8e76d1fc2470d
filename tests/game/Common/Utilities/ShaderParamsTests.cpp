/*
 * Checks that the shader parameter ids and the property names map to each other in both
 * directions, and that the ids differ.
 */
#include "game/Common/Utilities/ShaderParams.h"
#include "platform/render/ShaderProperties.h"

#include <gtest/gtest.h>

#include <set>

namespace Quillon {
namespace {

TEST(ShaderParams, EachParameterIsTheIdOfItsShaderPropertyName) {
    struct Case {
        int id;
        const char* name;
    };
    // Two parameters with the same id would collapse into one entry and leave fewer than six.
    std::set<int> ids;
    // The first element spells out Case so that the list has a type; the others convert to it.
    for (auto [id, name] : {Case{ShaderParams::desaturate, "_Desaturate"},
                            {ShaderParams::alpha, "_Alpha"},
                            {ShaderParams::mainTexture, "_MainTex"},
                            {ShaderParams::color, "_Color"},
                            {ShaderParams::rampTexture, "_Ramp"},
                            {ShaderParams::rimTexture, "_RimRamp"}}) {
        EXPECT_EQ(ShaderProperties::NameOf(id), name);
        EXPECT_EQ(ShaderProperties::PropertyToID(name), id) << name;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 6u);
}

} // namespace
} // namespace Quillon
