#pragma once

#include "platform/particles/ParticleSystem.h"
#include "support/SceneLoop.h"

#include <vector>

namespace Quillon::ParticleTests {

constexpr float kFrame = 1.0f / 60.0f;

// One active object "Effect" in a test scene with a particle system that does not play on its own.
class ParticleWorld {
public:
    ParticleWorld() {
        loop.EmptyScene();
        effect = &loop.scenes().CreateObject("Effect");
        effect->SetActive(false);
        system = &effect->AddComponent<ParticleSystem>();
        system->playOnAwake(false);
        effect->SetActive(true);
    }

    void Simulate(int frames, float step = kFrame) {
        for (int i = 0; i < frames; ++i) {
            system->Simulate(step);
        }
    }

    std::vector<Particle> Particles() const {
        std::vector<Particle> out(static_cast<std::size_t>(system->particleCount()));
        system->GetParticles(out);
        return out;
    }

    Testing::SceneLoop loop;
    SceneObject* effect = nullptr;
    ParticleSystem* system = nullptr;
};

} // namespace Quillon::ParticleTests
