#pragma once

#include <string>
#include <typeindex>

namespace Quillon {

// A type's name without its namespaces ("ResourceType" for Quillon::ResourceType), as the
// console shows it to the user.
std::string ConsoleTypeName(std::type_index type);

} // namespace Quillon
