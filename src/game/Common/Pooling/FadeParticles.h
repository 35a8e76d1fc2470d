#pragma once

#include "platform/async/Task.h"
#include "platform/particles/Particle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class ParticleSystem;

// Ends a particle effect softly: FadeOut stops its emission and, after `_startDelay` seconds, takes
// the living particles' alpha down to nothing over `_fadeTime` seconds (scaled game time).
class FadeParticles : public Behaviour {
public:
    float _fadeTime = 1.0f;
    float _startDelay = 0.0f;

    void Awake() override;
    void OnDisable() override;
    void FadeOut();

    bool isFading() const { return _fading; }

private:
    Task<> Fade();
    // Every living particle's alpha to its start alpha times (1 - t).
    void ApplyFade(float t);

    Ref<ParticleSystem> _particleSystem;
    std::vector<Particle> _particles;
    Task<> _fadeRoutine;
    bool _fading = false;
};

} // namespace Quillon
