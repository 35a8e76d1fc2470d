/*
 * Keeps plain extender types in registration order, each under a unique simple name.
 */
#include "game/Core/SceneBinding/PlainExtenderRegistry.h"

#include "platform/di/TypeName.h"

#include <stdexcept>

namespace Quillon {

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    std::size_t separator = name.rfind("::");
    // The 2 skips both colons: in "Quillon::AddTurretComponent" the separator is at 7, so the name
    // starts at 9.
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

void PlainExtenderRegistry::Add(PlainExtenderType type) {
    // Checked before the push, so a refused duplicate leaves the list unchanged.
    if (Find(type.name) != nullptr) {
        throw std::logic_error("plain extender \"" + type.name + "\" is registered twice");
    }
    _types.push_back(std::move(type));
}

const PlainExtenderType* PlainExtenderRegistry::Find(const std::string& name) const {
    for (const PlainExtenderType& type : _types) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

} // namespace Quillon
