#pragma once

#include <string>
#include <string_view>

namespace Quillon {

// Shader property names turned into small integer ids, so code that sets a property every frame
// compares ids instead of strings. The same name always gives the same id within a run; ids start
// at 1, so 0 never names a property.
class ShaderProperties {
public:
    ShaderProperties() = delete;

    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id never handed out.
    static const std::string& NameOf(int id);
};

} // namespace Quillon
