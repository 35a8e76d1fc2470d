#pragma once

#include <string>
#include <string_view>

namespace Quillon {

// The identifier of an animator parameter or state name (32-bit FNV-1a). Callers hash a name once
// and keep the number. Every name hashed here is remembered so messages can show it again.
int AnimatorHash(std::string_view name);

// The name last hashed to `hash`, or "#<hash>" when no name was hashed to it in this run.
std::string AnimatorHashName(int hash);

} // namespace Quillon
