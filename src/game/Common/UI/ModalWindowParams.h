#pragma once

#include "game/Common/UI/ButtonSetUp.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class LocalizationService;

// One dialog request, built with chained setters:
//   ModalWindowParams().SetHeader("QUIT?").SetContent("...").SetButtons({...})
struct ModalWindowParams {
    static constexpr const char* ATTENTION_HEADER_CODE = "attention_header";

    std::string Header;
    std::string ContentBottom;
    std::string ContentRight;
    std::string Image;
    // A texture name; takes precedence over Image.
    std::string RenderTexture;
    glm::vec2 RenderTextureSize{200.0f, 200.0f};
    float ImageLayoutHeight = 100.0f;
    std::string Icon;
    std::optional<std::vector<ButtonSetUp>> Buttons;
    bool CloseEnable = false;
    bool Pause = false;
    std::function<void()> OnClosed;
    // Carried, not applied by the dialog.
    int Position = 0;
    bool TopMenuEnabled = false;

    // The text alignment code for Position: 256/512/1024 for the top/middle/bottom row plus 1/2/4
    // for left/centre/right; centre (514) for anything out of range.
    int TextAlign() const;

    // A request with the attention header, centred, pausing, with a close button.
    static ModalWindowParams Default(LocalizationService& localization);
    // The same with the header text given.
    static ModalWindowParams Default(std::string attentionHeader);

    ModalWindowParams& SetHeader(std::string header);
    ModalWindowParams& SetContent(std::string content);
    ModalWindowParams& SetContentRight(std::string content);
    ModalWindowParams& SetImage(std::string image);
    ModalWindowParams& SetImageLayoutHeight(float height);
    ModalWindowParams& SetRenderTexture(std::string renderTexture, glm::vec2 size);
    ModalWindowParams& SetIcon(std::string icon);
    ModalWindowParams& SetCloseEnable(bool enable);
    // Adds to the callbacks already set.
    ModalWindowParams& SetOnClose(std::function<void()> onClose);
    ModalWindowParams& SetPause(bool pause);
    ModalWindowParams& SetButtons(std::vector<ButtonSetUp> buttons);
    ModalWindowParams& SetTopBar(bool enabled);
};

} // namespace Quillon
