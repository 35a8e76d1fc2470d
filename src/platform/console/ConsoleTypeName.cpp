/*
 * Demangles a type's name and keeps what follows the last "::"; if demangling fails, the raw name
 * is used. The demangled buffer comes from malloc, hence std::free.
 */
#include "platform/console/ConsoleTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quillon {

std::string ConsoleTypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace Quillon
