#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <vector>

namespace Quillon {

class SceneObject;

// Switches a group of renderers between their normal and ruined colours at once: every
// MeshRenderer on its object and below, active or not, gathered when the object wakes (Collect
// gathers again). Designer field: "ruined" (start ruined: every renderer is ruined on waking).
class MaterialSwap final : public Behaviour {
public:
    // Appends every renderer on `root` and below, active or not, depth first.
    static void CollectRenderers(const SceneObject& root, std::vector<Ref<MeshRenderer>>& out);
    // Sets the look of every renderer on `root` and below, active or not; returns how many.
    static int SetRuined(const SceneObject& root, bool ruined);

    void Awake() override;

    void Collect();
    void SwapToRuined() { Apply(true); }
    void Restore() { Apply(false); }
    void Apply(bool ruined);
    bool ruined() const { return _ruined; }
    // The gathered renderers that still exist.
    std::size_t rendererCount() const;

private:
    static const bool kRegistered;

    bool _ruined = false;
    std::vector<Ref<MeshRenderer>> _renderers;
};

} // namespace Quillon
