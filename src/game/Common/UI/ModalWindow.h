#pragma once

#include "game/Common/UI/IModalWindow.h"
#include "game/Common/Utilities/BetterEvent.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class Button;
class CanvasGroup;
class Contexts;
class HardwareButton;
class Image;
class Label;
class ModalConfig;
class PauseService;
class RawImage;
class RectTransform;
struct ButtonSetUp;

// The one modal dialog, made from a template and filled anew for every request. Its back-key
// routing: with a close button the close button answers the key, without one the button marked
// as back button does; while hidden none does.
class ModalWindow final : public Behaviour, public IInjectable, public IModalWindow {
public:
    struct ButtonInstance {
        Button* button = nullptr;
        HardwareButton* backButton = nullptr;
        SceneObject* gameObject = nullptr;
        // The background drawn with the blue, green or custom sprite.
        Image* background = nullptr;
        // The picture of its child named "Image".
        Image* image = nullptr;
        Label* text = nullptr;
    };

    // Set in the template.
    Ref<CanvasGroup> closeButton;
    Ref<Image> icon;
    Ref<Label> headerText;
    Ref<SceneObject> imageLayout;
    Ref<SceneObject> image;
    Ref<SceneObject> rawImage;
    Ref<SceneObject> textRight;
    Ref<SceneObject> textBottom;
    Ref<SceneObject> buttonsPanel;
    // An inactive object of the template copied once per button needed.
    Ref<SceneObject> buttonTemplate;
    Ref<Button> bgButton;
    // Gap between buttons of the row, in reference pixels.
    float buttonSpacing = 24.0f;

    void Awake() override;
    void Inject(DiContainer& container) override;

    void Open(const ModalWindowParams& settings) override;
    // Hides the dialog and raises Closed; nothing when it is already hidden. The closed request's
    // own OnClosed runs last, once.
    void Close() override;

    bool IsVisible() const;
    // Raised on each close of this dialog, after it is hidden.
    BetterEvent<>& Closed() { return _closed; }
    BetterEvent<>& Opened() { return _opened; }

    const std::vector<ButtonInstance>& buttons() const { return _buttons; }

private:
    void FindComponents();
    void SetButtons(const ModalWindowParams& settings);
    void SetUpButton(ButtonInstance& instance, const ButtonSetUp& setUp, int index, int count,
                     bool closeEnable);
    ButtonInstance MakeButton();
    void LayOutButtons(int count);
    void SetVisible(bool visible);

    Contexts* _contexts = nullptr;
    ModalConfig* _modalConfig = nullptr;
    DiContainer* _diContainer = nullptr;
    PauseService* _pauseService = nullptr;
    BetterEvent<> _closed{10};
    BetterEvent<> _opened{10};

    CanvasGroup* _canvasGroup = nullptr;
    RectTransform* _buttonsPanelTransform = nullptr;
    Label* _textRight = nullptr;
    Label* _textBottom = nullptr;
    Image* _image = nullptr;
    RawImage* _rawImage = nullptr;
    HardwareButton* _closeHardwareButton = nullptr;
    std::vector<ButtonInstance> _buttons;
    std::function<void()> _onClosed;
    // Counts requests shown, so a button acts only for the request it was set up for.
    int _requestSerial = 0;
    bool _pauseOnOpen = false;
    // Whether the game's pause is this dialog's doing (a game paused before stays paused).
    bool _ownsPause = false;
    bool _found = false;
};

} // namespace Quillon
