#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/PlainExtenderRegistry.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quillon {

// The shared plain extenders, by simple class name, for the bindings' componentProcessors lists.
class EntityProcessorService {
public:
    // Built by the container with every bound plain extender; a later one with the same name
    // replaces an earlier one.
    explicit EntityProcessorService(std::vector<ISceneObjectExtender*> processors);

    // Throws std::out_of_range naming `name` when no plain extender has that name.
    ISceneObjectExtender& GetProcessorByName(const std::string& name) const;

    // Every plain extender type of the program, in registration order.
    static const std::vector<PlainExtenderType>& AutoProcessorTypes();

private:
    std::unordered_map<std::string, ISceneObjectExtender*> _dict;
};

} // namespace Quillon
