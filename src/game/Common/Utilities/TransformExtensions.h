#pragma once

#include <string>
#include <string_view>

namespace Quillon {

class Transform;

class TransformExtensions {
public:
    // A direct child of that name first, then depth first through each child in order; null when absent.
    static Transform* FindRecursive(const Transform& transform, std::string_view name);
    // Sets the active flag of every other child of the transform's parent (nothing for a root).
    static void SiblingsSetAcitve(const Transform& transform, bool isActive);
    // "/Root/Child/Object"
    static std::string GetScenePath(const Transform& transform);
};

} // namespace Quillon
