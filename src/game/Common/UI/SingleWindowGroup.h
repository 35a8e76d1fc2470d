#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Window;

// Makes the windows directly under its object mutually exclusive: opening one closes the others.
class SingleWindowGroup final : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnWindowOpened(Window* window);

    const std::vector<Ref<Window>>& windows() const { return _windows; }

private:
    std::vector<Ref<Window>> _windows;
};

} // namespace Quillon
