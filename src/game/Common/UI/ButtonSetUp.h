#pragma once

#include <functional>
#include <string>

namespace Quillon {

// One button of a dialog request.
struct ButtonSetUp {
    std::string Text;
    // When set the button shows this sprite instead of its text.
    std::string Image;
    float TextSize = 0.0f;
    std::function<void()> OnClick;
    // The button's background; empty for the dialog's blue or green.
    std::string CustomSprite;
    bool CloseOnClick = false;
    bool Interactable = false;
    // Answers the back key when the dialog has no close button.
    bool IsBackButton = false;

    ButtonSetUp() = default;
    ButtonSetUp(std::string text, std::function<void()> onClick, std::string customSprite, bool closeOnClick,
                bool interactable, float textSize, bool isBackButton = false, std::string image = {});

    // "OK", size 15, closes on click, interactable.
    static ButtonSetUp Default();
};

} // namespace Quillon
