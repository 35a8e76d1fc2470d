#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class BootStrapper;

// Waits for the publisher's kit and then starts the game.
class BrightwaveInitializer final : public Behaviour {
public:
    Ref<BootStrapper> bootStrapper;
    static bool Consent;

    void Awake() override;
    void OnDestroy() override;
    void InitializeBrightwave();
    void AuthorizationTrackingReceived(int status);

private:
    void OnSdkReady();
    Task<> AnswerNextFrame();
    bool _listening = false;
};

} // namespace Quillon
