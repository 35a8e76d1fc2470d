/*
 * Fills one dialog from a request and reuses its parts and buttons for the next. Open writes the
 * content, sets up the buttons, takes the pause if asked, and only then shows the dialog and
 * raises Opened. Close turns the back keys off, hides the dialog, raises Closed, gives the pause
 * back and runs the request's callback. A Closed handler may call Open from inside Close, so Close
 * takes what it needs beforehand and checks the state again afterwards.
 */
#include "game/Common/UI/ModalWindow.h"

#include "game/Common/Pooling/InjectSceneObject.h"
#include "game/Common/UI/CanvasExtensions.h"
#include "game/Common/UI/CanvasGroupExtensions.h"
#include "game/Common/UI/HardwareButton.h"
#include "game/Common/UI/ModalConfig.h"
#include "game/Common/UI/ModalWindowParams.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ModalWindow, field("closeButton", &ModalWindow::closeButton),
                field("icon", &ModalWindow::icon), field("headerText", &ModalWindow::headerText),
                field("imageLayout", &ModalWindow::imageLayout), field("image", &ModalWindow::image),
                field("rawImage", &ModalWindow::rawImage), field("textRight", &ModalWindow::textRight),
                field("textBottom", &ModalWindow::textBottom),
                field("buttonsPanel", &ModalWindow::buttonsPanel),
                field("buttonTemplate", &ModalWindow::buttonTemplate),
                field("bgButton", &ModalWindow::bgButton),
                field("buttonSpacing", &ModalWindow::buttonSpacing), method("Close", &ModalWindow::Close))

namespace {
// Null for an unset reference as well as for a missing component, so optional parts of the
// template need a single check later.
template <class T>
T* ComponentOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void ShowObject(const Ref<SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
} // namespace

void ModalWindow::Awake() {
    FindComponents();
}

void ModalWindow::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _modalConfig = &container.Resolve<ModalConfig>();
    _pauseService = container.TryResolve<PauseService>();
    _diContainer = &container;
    FindComponents();
}

void ModalWindow::FindComponents() {
    // Awake, Inject and Open all call this, and the first one does the work. A second pass would
    // add the click listeners again, and one tap could then close two stacked requests.
    if (_found) {
        return;
    }
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvasGroup == nullptr) {
        throw std::runtime_error(ToString() + ": a ModalWindow needs a CanvasGroup on its object");
    }
    _buttonsPanelTransform = ComponentOf<RectTransform>(buttonsPanel);
    _textRight = ComponentOf<Label>(textRight);
    _textBottom = ComponentOf<Label>(textBottom);
    _image = ComponentOf<Image>(image);
    _rawImage = ComponentOf<RawImage>(rawImage);
    if (closeButton) {
        _closeHardwareButton = closeButton->GetComponent<HardwareButton>();
        if (_closeHardwareButton != nullptr) {
            // SetButtons turns it on for requests that allow closing.
            _closeHardwareButton->enabled(false);
        }
        if (auto* button = closeButton->GetComponent<Button>()) {
            button->onClick().AddListener([this] { Close(); });
        }
    }
    // A tap outside the panel closes the dialog.
    if (bgButton) {
        bgButton->onClick().AddListener([this] { Close(); });
    }
    // Set at the end, so a throw for the missing CanvasGroup does not count as found.
    _found = true;
}

bool ModalWindow::IsVisible() const {
    return _canvasGroup != nullptr && CanvasExtensions::IsVisible(*_canvasGroup);
}

void ModalWindow::SetVisible(bool visible) {
    // Only the CanvasGroup changes and the object stays active, so hiding does not stop its
    // components; that is why Close disables the back keys itself.
    CanvasGroupExtensions::SetActive(*_canvasGroup, visible);
}

void ModalWindow::Open(const ModalWindowParams& settings) {
    FindComponents();
    // Goes up on every Open, also when the service reopens the request beneath, so a listener from
    // an earlier set-up can tell that it is out of date.
    ++_requestSerial;
    if (headerText) {
        headerText->text(settings.Header);
    }
    if (icon) {
        icon->sceneObject().SetActive(!settings.Icon.empty());
        // An empty name only hides the icon; the previous sprite stays on it unseen.
        if (!settings.Icon.empty()) {
            icon->_sprite = settings.Icon;
        }
    }
    if (_textBottom != nullptr) {
        _textBottom->sceneObject().SetActive(!settings.ContentBottom.empty());
        if (!settings.ContentBottom.empty()) {
            _textBottom->text(settings.ContentBottom);
        }
    }

    const bool hasPicture = !settings.Image.empty() || !settings.RenderTexture.empty();
    // With neither right-hand text nor a picture the whole block is hidden, and its children are
    // left as they were.
    if (settings.ContentRight.empty() && !hasPicture) {
        ShowObject(imageLayout, false);
    } else {
        // Off and on again, so its layout is rebuilt.
        ShowObject(imageLayout, false);
        ShowObject(imageLayout, true);
        if (auto* rect = ComponentOf<RectTransform>(imageLayout)) {
            rect->sizeDelta({0.0f, settings.ImageLayoutHeight});
        }
        if (_textRight != nullptr) {
            _textRight->sceneObject().SetActive(!settings.ContentRight.empty());
            _textRight->text(settings.ContentRight);
        }
        // The render texture wins when both are given: rawImage is shown and image is hidden.
        if (!settings.RenderTexture.empty()) {
            ShowObject(rawImage, true);
            if (_rawImage != nullptr) {
                _rawImage->texture(settings.RenderTexture);
                if (auto* rect = _rawImage->GetComponent<RectTransform>()) {
                    rect->sizeDelta(settings.RenderTextureSize);
                }
            }
            ShowObject(image, false);
        } else if (!settings.Image.empty()) {
            ShowObject(image, true);
            if (_image != nullptr) {
                _image->_sprite = settings.Image;
            }
            ShowObject(rawImage, false);
        } else {
            ShowObject(image, false);
            ShowObject(rawImage, false);
        }
    }

    SetButtons(settings);

    // Replaces the callback of a request this one covers. That callback is not lost: the service
    // keeps the covered request and passes it to Open again later.
    _onClosed = settings.OnClosed;
    _pauseOnOpen = settings.Pause;
    // Takes the pause only from a running game. If A paused it and B opens over A, B finds it
    // paused and leaves _ownsPause as A set it.
    if (_pauseOnOpen && _pauseService != nullptr && !_pauseService->IsPaused()) {
        _pauseService->SetPause(true);
        _ownsPause = true;
    }

    SetVisible(true);
    // Raised after everything is filled in and visible, so handlers see the finished dialog.
    _opened.Invoke();
}

void ModalWindow::SetButtons(const ModalWindowParams& settings) {
    // An unset list and an empty one both count as 0 and hide the row.
    const int count = settings.Buttons ? static_cast<int>(settings.Buttons->size()) : 0;
    ShowObject(buttonsPanel, count > 0);
    if (count > 0) {
        // Made buttons are kept and reused. After a request with three, one with two sets up the
        // first two again and switches the third off.
        while (static_cast<int>(_buttons.size()) < count) {
            _buttons.push_back(MakeButton());
        }
        for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
            _buttons[static_cast<std::size_t>(i)].gameObject->SetActive(i < count);
        }
        for (int i = 0; i < count; ++i) {
            SetUpButton(_buttons[static_cast<std::size_t>(i)],
                        (*settings.Buttons)[static_cast<std::size_t>(i)], i, count, settings.CloseEnable);
        }
        LayOutButtons(count);
    }
    if (closeButton) {
        CanvasGroupExtensions::SetActive(*closeButton, settings.CloseEnable);
    }
    if (_closeHardwareButton != nullptr) {
        _closeHardwareButton->enabled(settings.CloseEnable);
    }
}

ModalWindow::ButtonInstance ModalWindow::MakeButton() {
    if (!buttonTemplate || !buttonsPanel) {
        throw std::runtime_error(
            ToString() + ": the dialog needs \"buttonTemplate\" and \"buttonsPanel\" to show buttons");
    }
    SceneManager& scenes = sceneObject().manager();
    SceneObject& copy = scenes.Instantiate(*buttonTemplate, &buttonsPanel->transform(), true);
    // Without a container the copy is still made, only not injected; with one, injection comes
    // before activation.
    if (_diContainer != nullptr) {
        InjectSceneObject(copy, *_diContainer);
    }
    copy.SetActive(true);
    ButtonInstance instance;
    instance.gameObject = &copy;
    instance.button = copy.GetComponent<Button>();
    if (instance.button == nullptr) {
        throw std::runtime_error(ToString() + ": the button template \"" + buttonTemplate->name() +
                                 "\" has no Button");
    }
    instance.backButton = copy.GetComponent<HardwareButton>();
    instance.background = copy.GetComponent<Image>();
    for (int i = 0; i < copy.transform().childCount(); ++i) {
        SceneObject& child = copy.transform().GetChild(i)->sceneObject();
        // Looks at direct children only, and if several with this name exist the last one is kept.
        if (child.name() == "Image") {
            instance.image = child.GetComponent<Image>();
        }
    }
    if (auto labels = copy.GetComponentsInChildren<Label>(true); !labels.empty()) {
        instance.text = labels.front();
    }
    return instance;
}

void ModalWindow::SetUpButton(ButtonInstance& instance, const ButtonSetUp& setUp, int index, int count,
                              bool closeEnable) {
    Button& button = *instance.button;
    // The button may have served an earlier request; its old listener must go, or one click would
    // run both actions.
    button.onClick().RemoveAllListeners();
    button.interactable(setUp.Interactable);
    if (instance.background != nullptr) {
        if (!setUp.CustomSprite.empty()) {
            instance.background->_sprite = setUp.CustomSprite;
            // White removes the blue or green tint an earlier request may have left.
            instance.background->color(glm::vec4(1.0f));
        } else {
            // The last of two or more buttons is green and the others are blue. With count 3,
            // index 2 is green; a lone button fails the count test and is blue.
            const bool green = count >= 2 && index == count - 1;
            instance.background->_sprite = green ? _modalConfig->buttonGreen : _modalConfig->buttonBlue;
            instance.background->color(green ? _modalConfig->buttonGreenColor
                                             : _modalConfig->buttonBlueColor);
        }
    }
    // The button's own request is closed first, so a dialog its action opens stays up.
    const int serial = _requestSerial;
    button.onClick().AddListener([this, serial, closeOnClick = setUp.CloseOnClick, onClick = setUp.OnClick] {
        // Closes only while the request this button was set up for is the latest one. Set up at
        // serial 4 and clicked at 5, it runs its action but closes nothing.
        if (closeOnClick && serial == _requestSerial) {
            Close();
        }
        if (onClick) {
            onClick();
        }
    });
    if (instance.backButton != nullptr) {
        instance.backButton->enabled(!closeEnable && setUp.IsBackButton);
    }
    const bool picture = !setUp.Image.empty();
    if (instance.image != nullptr) {
        instance.image->sceneObject().SetActive(picture);
        if (picture) {
            instance.image->_sprite = setUp.Image;
        }
    }
    if (instance.text != nullptr) {
        instance.text->sceneObject().SetActive(!picture);
        instance.text->text(setUp.Text);
        // A size of 0 or less keeps the label's current font size.
        if (setUp.TextSize > 0.0f) {
            instance.text->fontSize(setUp.TextSize);
        }
    }
}

// Needs a count of at least 1 and that many buttons already made; SetButtons sees to both.
void ModalWindow::LayOutButtons(int count) {
    // Evenly spaced and centred in the row.
    float width = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (auto* rect = _buttons[static_cast<std::size_t>(i)].gameObject->GetComponent<RectTransform>()) {
            width += rect->sizeDelta().x;
        }
    }
    // There is one gap fewer than buttons. Two buttons 200 wide with a gap of 24 make 424, so left
    // starts at -212 and the centres land at -112 and 112.
    width += buttonSpacing * static_cast<float>(count - 1);
    float left = -width / 2.0f;
    for (int i = 0; i < count; ++i) {
        auto* rect = _buttons[static_cast<std::size_t>(i)].gameObject->GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        // With anchors and pivot in the middle, the position below is the distance from the row's
        // centre to the button's centre.
        rect->anchorMin({0.5f, 0.5f});
        rect->anchorMax({0.5f, 0.5f});
        rect->pivot({0.5f, 0.5f});
        rect->anchoredPosition({left + rect->sizeDelta().x / 2.0f, 0.0f});
        left += rect->sizeDelta().x + buttonSpacing;
    }
}

void ModalWindow::Close() {
    // A second Close must not raise Closed again, or the service would pop a request that is still
    // waiting beneath.
    if (!IsVisible()) {
        return;
    }
    // Has to come before Closed is raised: a request reopened from there enables its own back key,
    // which this loop would turn off again.
    for (ButtonInstance& instance : _buttons) {
        if (instance.backButton != nullptr) {
            instance.backButton->enabled(false);
        }
    }
    if (_closeHardwareButton != nullptr) {
        _closeHardwareButton->enabled(false);
    }
    SetVisible(false);
    // Taken out before Closed is raised, because a handler that calls Open overwrites _onClosed
    // with the callback of the request beneath.
    std::function<void()> onClosed = std::move(_onClosed);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
    _onClosed = nullptr;
    // The service may show the request beneath from here.
    _closed.Invoke();
    // Undone only when no pausing request is showing now.
    if (_ownsPause && !(IsVisible() && _pauseOnOpen)) {
        // Say A pauses and B over it does not. Closing B reopens A, which wants the pause, so this
        // is skipped; closing A leaves nothing visible and the game resumes.
        _ownsPause = false;
        if (_pauseService != nullptr) {
            _pauseService->SetPause(false);
        }
    }
    // Runs from the local copy after all state is settled, so a dialog the callback opens is not
    // touched by the rest of Close.
    if (onClosed) {
        onClosed();
    }
}

} // namespace Quillon
