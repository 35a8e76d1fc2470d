#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Quillon {

class Window;

// Restarts the tweens with id `OnOpenTweenId` when its window opens and plays those with id
// `OnClosedTweenId` when it closes (an empty id does nothing).
class TweenAnimateWindow final : public Behaviour, public IInjectable {
public:
    std::string OnOpenTweenId;
    std::string OnClosedTweenId;

    void Inject(DiContainer& container) override;
    void OnDestroy() override;

    void OnWindowOpened(Window* window);
    void OnWindowClosed(Window* window);

private:
    Ref<Window> _window;
};

} // namespace Quillon
