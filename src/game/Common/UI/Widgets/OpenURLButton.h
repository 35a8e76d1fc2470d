#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

#include <string>

namespace Quillon {

// A button that opens `_url` with the device when clicked.
class OpenURLButton final : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OpenLink();

    std::string _url;
    // The button on the own object when not set.
    Ref<Button> _button;

private:
    int _listener = -1;
};

} // namespace Quillon
