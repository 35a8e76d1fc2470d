/*
 * Finds shared plain extenders by simple class name and keeps one program-wide list of their
 * types.
 */
#include "game/Core/SceneBinding/EntityProcessorService.h"

#include <stdexcept>

namespace Quillon {

EntityProcessorService::EntityProcessorService(std::vector<ISceneObjectExtender*> processors) {
    for (ISceneObjectExtender* processor : processors) {
        // typeid on the dereferenced pointer gives the concrete class, so the key is
        // "AddTurretComponent", not the interface's name.
        _dict[SimpleTypeName(typeid(*processor))] = processor;
    }
}

ISceneObjectExtender& EntityProcessorService::GetProcessorByName(const std::string& name) const {
    auto found = _dict.find(name);
    if (found == _dict.end()) {
        throw std::out_of_range("EntityProcessorService: no plain extender is named \"" + name + "\"");
    }
    return *found->second;
}

const std::vector<PlainExtenderType>& EntityProcessorService::AutoProcessorTypes() {
    // Filled once, on the first call; the returned reference stays valid afterwards.
    static const PlainExtenderRegistry registry = [] {
        PlainExtenderRegistry filled;
        RegisterPlainExtenders(filled);
        return filled;
    }();
    return registry.types();
}

} // namespace Quillon
