/*
 * Wraps the handling of save requests in a feature with one child system.
 */
#include "game/Features/Save/SaveSystem.h"

#include "game/Features/Save/HandleSaveRequestSystem.h"

namespace Quillon {

SaveSystem::SaveSystem(Contexts& contexts) : InjectableFeature("Save System") {
    Add<HandleSaveRequestSystem>(contexts);
}

} // namespace Quillon
