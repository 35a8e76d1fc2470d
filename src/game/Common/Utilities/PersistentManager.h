#pragma once

#include "game/Common/Utilities/Manager.h"

namespace Quillon {

// A Manager<T> whose instance would also survive scene loads. Objects that survive scene loads
// are not an engine feature yet, so the instance lives as long as its scene and this is
// Manager<T> as it stands: its Instance() searches whenever nothing is stored, as Manager's does.
template <class T>
class PersistentManager : public Manager<T> {};

} // namespace Quillon
