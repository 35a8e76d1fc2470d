#pragma once

#include <string>
#include <typeindex>

namespace Quillon {

// The readable (demangled) name of a type, as written in code: "Quillon::IStorageService".
std::string TypeName(std::type_index type);

} // namespace Quillon
