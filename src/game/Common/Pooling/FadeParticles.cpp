#include "game/Common/Pooling/FadeParticles.h"

#include "platform/async/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(FadeParticles, field("_fadeTime", &FadeParticles::_fadeTime),
                field("_startDelay", &FadeParticles::_startDelay))

// The buffer is made for a full effect here, so a fade during play allocates nothing.
void FadeParticles::Awake() {
    ParticleSystem* system = sceneObject().GetComponent<ParticleSystem>();
    _particleSystem = system;
    if (system != nullptr) {
        _particles.resize(static_cast<std::size_t>(
            std::clamp(system->maxParticles(), 0, ParticleSystem::kMaxParticlesLimit)));
    }
}

void FadeParticles::OnDisable() {
    _fading = false;
    _fadeRoutine = Task<>();
}

void FadeParticles::FadeOut() {
    ParticleSystem* system = _particleSystem.get();
    if (system == nullptr || !sceneObject().activeInHierarchy()) {
        return;
    }
    system->Stop(false, ParticleSystemStopBehavior::StopEmitting);
    // Emission has stopped, so the count only falls from here: one buffer serves the whole fade.
    const auto count = static_cast<std::size_t>(system->particleCount());
    if (_particles.size() < count) {
        _particles.resize(count);
    }
    if (_fadeRoutine.isValid()) {
        StopRoutine(_fadeRoutine);
    }
    _fadeRoutine = StartRoutine(Fade());
}

// Every living particle is faded each frame, read fresh and written straight back: writing back
// particles read frames earlier would wind their movement and age back, and fading from the
// current (already faded) alpha would compound the fade. An effect whose particles all die early
// still waits frame by frame to the end of the fade.
Task<> FadeParticles::Fade() {
    _fading = true;
    co_await Seconds(_startDelay, Clock::Scaled);
    const double startTime = ClockNow(Clock::Scaled, "FadeParticles");
    const double dstTime = startTime + _fadeTime;
    if (dstTime <= startTime) {
        _fading = false;
        co_return;
    }
    while (ClockNow(Clock::Scaled, "FadeParticles") < dstTime) {
        const double now = ClockNow(Clock::Scaled, "FadeParticles");
        ApplyFade(static_cast<float>(std::clamp((now - startTime) / (dstTime - startTime), 0.0, 1.0)));
        co_await NextFrame();
    }
    ApplyFade(1.0f);
    _fading = false;
}

void FadeParticles::ApplyFade(float t) {
    ParticleSystem* system = _particleSystem.get();
    if (system == nullptr) {
        return;
    }
    const int count = system->GetParticles(_particles);
    const float startAlpha = static_cast<float>(Color32::From(system->startColor()).a);
    const auto alpha = static_cast<std::uint8_t>(std::floor(startAlpha * (1.0f - t)));
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles[static_cast<std::size_t>(i)];
        Color32 color = particle.GetCurrentColor();
        color.a = std::min(color.a, alpha);
        particle.startColor = color;
    }
    system->SetParticles(_particles, count);
}

} // namespace Quillon
