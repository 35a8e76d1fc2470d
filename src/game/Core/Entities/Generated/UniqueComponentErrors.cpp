// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/UniqueComponentErrors.h"

#include <cctype>
#include <string>

namespace Quillon {

namespace {
std::string HolderName(const std::string& component) {
    std::string holder = component + "Entity";
    holder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(holder[0])));
    return holder;
}
} // namespace

EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index) {
    const std::string& name = context.componentNames[index];
    const std::string& type = context.componentTypes[index];
    return EcsException("Could not set " + name + "!\n" + context.name + " already has an entity with " +
                            type + "!",
                        "You should check if the context already has a " + HolderName(name) +
                            " before setting it or use context.Replace" + name + "().");
}

EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action) {
    const std::string& name = context.componentNames[index];
    return EcsException(std::string("Could not ") + action + " " + name + "!\n" + context.name +
                            " has no entity with " + context.componentTypes[index] + "!",
                        "You should check context.has" + name + "() before you " + action + " it.");
}

} // namespace Quillon
