/*
 * Starts the game once the kit reports ready. Awake subscribes OnSdkReady and starts a routine
 * that reports readiness one frame later; the handler unsubscribes itself before calling
 * StartGame. The _listening flag mirrors the subscription, so repeated initialisation calls add at
 * most one handler at a time.
 */
#include "game/Features/Analytics/BrightwaveInitializer.h"

#include "game/Core/Boot/BootStrapper.h"
#include "game/Features/Analytics/BrightwaveSdk.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(BrightwaveInitializer, field("bootStrapper", &BrightwaveInitializer::bootStrapper))

bool BrightwaveInitializer::Consent = false;

void BrightwaveInitializer::Awake() {
    InitializeBrightwave();
}

void BrightwaveInitializer::OnDestroy() {
    // OnSdkReady may have unsubscribed already. If it has not, the handler must go now, because
    // the kit is static and outlives this component.
    if (_listening) {
        BrightwaveSdk::Instance().Ready().Remove(this, &BrightwaveInitializer::OnSdkReady);
        _listening = false;
    }
}

void BrightwaveInitializer::InitializeBrightwave() {
    BrightwaveSdk& sdk = BrightwaveSdk::Instance();
    if (!_listening) {
        sdk.Ready().Add(this, &BrightwaveInitializer::OnSdkReady);
        _listening = true;
    }
    StartRoutine(AnswerNextFrame());
}

Task<> BrightwaveInitializer::AnswerNextFrame() {
    co_await NextFrame();
    BrightwaveSdk::Instance().ReportReady();
}

void BrightwaveInitializer::OnSdkReady() {
    BrightwaveSdk::Instance().Ready().Remove(this, &BrightwaveInitializer::OnSdkReady);
    _listening = false;
    if (bootStrapper) {
        bootStrapper->StartGame();
    }
}

void BrightwaveInitializer::AuthorizationTrackingReceived(int status) {
    Log::Info("Tracking status received: " + std::to_string(status));
    Consent = status == 3;
    InitializeBrightwave();
}

} // namespace Quillon
