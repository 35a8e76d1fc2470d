#pragma once

#include <typeinfo>
#include <vector>

namespace Quillon {

// Every behaviour type of the scene binding (bindings and behaviour extenders), each registered
// in the type registry so scenes and templates load it by name.
const std::vector<const std::type_info*>& SceneBindingBehaviourTypes();

} // namespace Quillon
