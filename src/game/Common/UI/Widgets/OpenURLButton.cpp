/*
 * Hooks a button's click to opening an address for as long as the component lives.
 */
#include "game/Common/UI/Widgets/OpenURLButton.h"

#include "game/Common/Utilities/OpenURL.h"
#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <exception>

namespace Quillon {

QUILLON_REFLECT(OpenURLButton, field("_url", &OpenURLButton::_url), field("_button", &OpenURLButton::_button),
                method("OpenLink", &OpenURLButton::OpenLink))

void OpenURLButton::Awake() {
    if (!_button) {
        _button = Ref<Button>(sceneObject().GetComponent<Button>());
    }
    if (_button) {
        // The handler captures `this`, so its id is kept for OnDestroy to remove it before the
        // object goes away.
        _listener = _button->onClick().AddListener([this] { OpenLink(); });
    }
}

void OpenURLButton::OnDestroy() {
    if (_listener >= 0 && _button) {
        _button->onClick().RemoveListener(_listener);
    }
    // -1 means no listener, so a second call removes nothing.
    _listener = -1;
}

void OpenURLButton::OpenLink() {
    if (_url.empty()) {
        Log::Warning("OpenURLButton on \"" + sceneObject().name() + "\": no address is set");
        return;
    }
    // A failed open is logged here so that the exception does not escape into the click dispatch.
    try {
        OpenURL::Open(_url);
    } catch (const std::exception& error) {
        Log::Error("OpenURLButton on \"" + sceneObject().name() + "\": " + error.what());
    }
}

} // namespace Quillon
