#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillon {

class Label;
class LocalizationService;

// Keeps the Label on its object translated, also after a change of language. The code joins
// pieces with "+": a piece in quotation marks is taken as written, any other is looked up
// (`level+" 5"`). With an empty code the label's own text is the code.
class LocalizeLabel final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;
    // "OnGameRestart" sent as a message.
    bool HandleMessage(const std::string& name) override;

    void SetLocalizedText(std::string code);
    void ChangeText();
    // The restart tears the service down: stop listening to it.
    void OnGameRestart();

    // The translation of `code`, pieces joined as above.
    static std::string Translate(LocalizationService& service, std::string_view code);

    const std::string& localizeCode() const { return _localizeCode; }

    bool uppercaseMode = true;
    // Text of the advanced text package: the game has one text control, so both kinds are Label.
    bool advancedText = false;
    std::string _localizeCode;

private:
    void Unsubscribe();

    Label* _text = nullptr;
    LocalizationService* _localization = nullptr;
    std::weak_ptr<void> _serviceLifetime;
    bool _subscribed = false;
    bool _reportedMissingService = false;
};

} // namespace Quillon
