/*
 * Builds dialog requests and the button descriptions they carry. Default fills in the attention
 * preset, and the setters then change single fields and return the same object, so calls can be
 * chained. Most setters replace the old value, while SetOnClose adds to it. Nothing here opens a
 * dialog: the result is plain data.
 */
#include "game/Common/UI/ModalWindowParams.h"

#include "game/Common/Localization/LocalizationService.h"

#include "game/Common/UI/ModalWindowPosition.h"

#include <utility>

namespace Quillon {

ButtonSetUp::ButtonSetUp(std::string text, std::function<void()> onClick, std::string customSprite,
                         bool closeOnClick, bool interactable, float textSize, bool isBackButton,
                         std::string image)
    : Text(std::move(text)), Image(std::move(image)), TextSize(textSize), OnClick(std::move(onClick)),
      CustomSprite(std::move(customSprite)), CloseOnClick(closeOnClick), Interactable(interactable),
      IsBackButton(isBackButton) {}

// The empty braces leave the click callback and the sprite unset, so whoever runs OnClick must
// test it first; calling an empty std::function throws.
ButtonSetUp ButtonSetUp::Default() {
    return ButtonSetUp("OK", {}, {}, true, true, 15.0f);
}

int ModalWindowParams::TextAlign() const {
    // Keeps the array indexes below in range. Position 5 gives row 5 / 3 = 1 and column 5 % 3 = 2,
    // so the code is 512 + 4 = 516.
    if (Position < 0 || Position > 8) {
        return 514;
    }
    static constexpr int kRows[] = {256, 512, 1024};
    static constexpr int kColumns[] = {1, 2, 4};
    return kRows[Position / 3] + kColumns[Position % 3];
}

ModalWindowParams ModalWindowParams::Default(LocalizationService& localization) {
    return Default(localization.GetLocalizedText(ATTENTION_HEADER_CODE));
}

ModalWindowParams ModalWindowParams::Default(std::string attentionHeader) {
    ModalWindowParams params;
    params.Header = std::move(attentionHeader);
    params.Position = ModalWindowPosition::Middle;
    params.Pause = true;
    params.CloseEnable = true;
    params.TopMenuEnabled = false;
    return params;
}

ModalWindowParams& ModalWindowParams::SetHeader(std::string header) {
    Header = std::move(header);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetContent(std::string content) {
    ContentBottom = std::move(content);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetContentRight(std::string content) {
    ContentRight = std::move(content);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetImage(std::string image) {
    Image = std::move(image);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetImageLayoutHeight(float height) {
    ImageLayoutHeight = height;
    return *this;
}
ModalWindowParams& ModalWindowParams::SetRenderTexture(std::string renderTexture, glm::vec2 size) {
    RenderTexture = std::move(renderTexture);
    RenderTextureSize = size;
    return *this;
}
ModalWindowParams& ModalWindowParams::SetIcon(std::string icon) {
    Icon = std::move(icon);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetCloseEnable(bool enable) {
    CloseEnable = enable;
    return *this;
}
ModalWindowParams& ModalWindowParams::SetOnClose(std::function<void()> onClose) {
    // An empty function is dropped, because the wrapper below would throw on calling it.
    if (!onClose) {
        return *this;
    }
    if (!OnClosed) {
        OnClosed = std::move(onClose);
    } else {
        // Moves both callbacks into one that runs them in the order they were added; A, B and C
        // nest as ((A, B), C). If the first throws, the second does not run.
        OnClosed = [first = std::move(OnClosed), second = std::move(onClose)] {
            first();
            second();
        };
    }
    return *this;
}
ModalWindowParams& ModalWindowParams::SetPause(bool pause) {
    Pause = pause;
    return *this;
}
ModalWindowParams& ModalWindowParams::SetButtons(std::vector<ButtonSetUp> buttons) {
    // Even an empty list gives the optional a value, which keeps it distinct from buttons never
    // set.
    Buttons = std::move(buttons);
    return *this;
}
ModalWindowParams& ModalWindowParams::SetTopBar(bool enabled) {
    TopMenuEnabled = enabled;
    return *this;
}

} // namespace Quillon
