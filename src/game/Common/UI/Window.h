#pragma once

#include "game/Common/Utilities/BetterEvent.h"
#include "game/Common/Utilities/IUpdateable.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace Quillon {

class CanvasGroup;
class UpdateManager;

// A screen of the interface: a panel whose visibility, input and hit-testing switch together
// through the canvas group on its object, announced by Opened and Closed. Its IUpdateable
// children get a call per frame while it (and every window above it) is open.
class Window : public Behaviour, public IInjectable, public IUpdateable {
public:
    ~Window() override;

    void Inject(DiContainer& container) override;

    void Open();
    // Only an open window closes (and raises Closed).
    void Close();
    // Switches visibility, input and hit-testing together; raises nothing.
    void SetActive(bool isActive);
    // Open: the canvas group's alpha is above 0.
    bool IsActive() const;

    BetterEvent<Window*>& Opened();
    BetterEvent<Window*>& Closed();

    void Subscribe(IUpdateable& listener);
    void Unsubscribe(IUpdateable& listener);
    void UpdateCallback() override;

    void OnDestroy() override;

    bool initialized() const { return _initialized; }
    std::size_t updateListenerCount() const { return _updateListeners.size(); }

private:
    void Init(DiContainer& container);
    CanvasGroup& group();

    CanvasGroup* _canvasGroup = nullptr;
    std::vector<IUpdateable*> _updateListeners;
    std::unique_ptr<BetterEvent<Window*>> _openedEvent;
    std::unique_ptr<BetterEvent<Window*>> _closedEvent;
    Ref<UpdateManager> _updateManager;
    Ref<Window> _parentWindow;
    bool _initialized = false;
};

} // namespace Quillon
