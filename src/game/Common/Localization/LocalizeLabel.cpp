/*
 * Keeps the text of a Label on the same object translated. Inject fetches the service, Start
 * translates once and subscribes to language changes, and each change runs ChangeText again from
 * the remembered code. The service is held as a raw pointer beside a weak lifetime token, and the
 * token must be checked before the pointer is used after injection. Destruction and a game restart
 * both end the subscription.
 */
#include "game/Common/Localization/LocalizeLabel.h"

#include "game/Common/Localization/LocalizationService.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"

#include <utility>

namespace Quillon {

QUILLON_REFLECT(LocalizeLabel, field("uppercaseMode", &LocalizeLabel::uppercaseMode),
                field("advancedText", &LocalizeLabel::advancedText),
                field("_localizeCode", &LocalizeLabel::_localizeCode),
                method("OnGameRestart", &LocalizeLabel::OnGameRestart))

namespace {
std::string_view TrimPiece(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}
} // namespace

// The service is optional; without one the token is empty and counts as expired, so the later
// checks treat "never bound" and "already gone" alike.
void LocalizeLabel::Inject(DiContainer& container) {
    _localization = container.TryResolve<LocalizationService>();
    _serviceLifetime = _localization != nullptr ? _localization->lifetime() : std::weak_ptr<void>();
}

// Joins the pieces between plus signs, each either a code to look up or quoted literal text. For
// title + ": " + name the pieces are title, ": " and name. Trimming happens before the quotes are
// removed, so the space inside the quotes survives while those around the plus signs do not.
std::string LocalizeLabel::Translate(LocalizationService& service, std::string_view code) {
    std::string result;
    std::size_t begin = 0;
    // The bound includes size() so that a final piece is handled even when it is empty, as after a
    // trailing plus; an empty piece adds nothing. After the last piece begin is size() + 1, which
    // ends the loop.
    while (begin <= code.size()) {
        std::size_t end = code.find('+', begin);
        if (end == std::string_view::npos) {
            end = code.size();
        }
        const std::string_view piece = TrimPiece(code.substr(begin, end - begin));
        if (piece.find('"') != std::string_view::npos) {
            // Quoted: the marks at both ends go; a lone mark leaves nothing.
            result += piece.size() >= 2 ? piece.substr(1, piece.size() - 2) : std::string_view();
        } else {
            result += service.GetLocalizedText(piece);
        }
        begin = end + 1;
    }
    return result;
}

void LocalizeLabel::Start() {
    ChangeText();
    // The flag keeps a second Start from adding the listener twice.
    if (_localization != nullptr && !_subscribed) {
        _localization->OnLanguageChange.Add(this, &LocalizeLabel::ChangeText);
        _subscribed = true;
    }
}

void LocalizeLabel::OnDestroy() {
    Unsubscribe();
}

// After a restart message the label no longer follows language changes, though SetLocalizedText
// still updates it.
void LocalizeLabel::OnGameRestart() {
    Unsubscribe();
}

bool LocalizeLabel::HandleMessage(const std::string& name) {
    if (name != "OnGameRestart") {
        return false;
    }
    OnGameRestart();
    return true;
}

// Remove is called only while the service lives, since _localization would otherwise dangle. The
// flag is cleared either way, so repeated calls do nothing.
void LocalizeLabel::Unsubscribe() {
    if (_subscribed && !_serviceLifetime.expired()) {
        _localization->OnLanguageChange.Remove(this, &LocalizeLabel::ChangeText);
    }
    _subscribed = false;
}

void LocalizeLabel::SetLocalizedText(std::string code) {
    _localizeCode = std::move(code);
    ChangeText();
}

// Runs from Start, from SetLocalizedText and as the language listener, so it checks its own state
// each time. The Label is looked up once and then kept.
void LocalizeLabel::ChangeText() {
    if (isDestroyed()) {
        return;
    }
    if (_text == nullptr) {
        _text = sceneObject().GetComponent<Label>();
        if (_text == nullptr) {
            Log::Warning("LocalizeLabel on \"" + sceneObject().name() +
                         "\": the object has no Label to translate");
            return;
        }
    }
    if (_localization == nullptr || _serviceLifetime.expired()) {
        if (!_reportedMissingService) {
            _reportedMissingService = true;
            Log::Warning("LocalizeLabel on \"" + sceneObject().name() +
                         "\": no LocalizationService is bound; the text stays as written");
        }
        return;
    }
    // With no code set, the text written in the Label serves as the code. It is saved before the
    // first translation replaces it, so later changes translate the code and not the previous
    // result.
    if (_localizeCode.empty()) {
        _localizeCode = _text->text();
    }
    std::string translation = Translate(*_localization, _localizeCode);
    // An empty translation leaves the Label as it is and does not blank it.
    if (translation.empty()) {
        return;
    }
    _text->text(uppercaseMode ? TextCase::ToUpper(translation) : std::move(translation));
}

} // namespace Quillon
