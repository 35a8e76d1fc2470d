/*
 * Simulates a particle emitter on the CPU: every update ages and moves the live particles, then
 * adds new ones from bursts and a steady rate. Update passes the clock's time to Simulate, which
 * emits through EmitNow, where the free capacity sets the limit. PlaySelf resets the cycle state
 * that Simulate advances, and StopSelf ends emission. Play, Stop and Clear can also reach the
 * systems of child objects. Enabled systems are listed in one shared registry.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

// The bool exists so that its initialiser registers the type at static initialisation. Running
// state such as the time and the particles is not registered.
const bool ParticleSystem::kRegistered = [] {
    using namespace reflection;
    using P = ParticleSystem;
    internal::RegisterType<P>(
        "ParticleSystem", field("duration", &P::_duration), field("looping", &P::_looping),
        field("playOnAwake", &P::_playOnAwake), field("startLifetime", &P::_startLifetime),
        field("startSpeed", &P::_startSpeed), field("startSize", &P::_startSize),
        field("startColor", &P::_startColor), field("gravityModifier", &P::_gravityModifier),
        field("emissionRate", &P::_emissionRate), field("burstCount", &P::_burstCount),
        field("maxParticles", &P::_maxParticles), field("randomSeed", &P::_randomSeed),
        field("shapeAngle", &P::_shapeAngle), field("shapeRadius", &P::_shapeRadius));
    return true;
}();

namespace {

constexpr float kGravity = 9.81f;
// Must be odd for the generator to run through its full period.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

// PCG32: the same sequence on every platform for a given seed.
std::uint32_t NextBits(std::uint64_t& state) {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + kIncrement;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined for this type, into 0 when the rotation is 0.
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

// Negative seeds wrap, so -1 becomes 4294967295. The step after the addition spreads the seed into
// the high bits that the output is taken from.
std::uint64_t Seeded(int seed) {
    std::uint64_t state = 0;
    NextBits(state);
    state += static_cast<std::uint32_t>(seed);
    NextBits(state);
    return state;
}

// Created on first use, so static initialisation order does not matter. The pointers do not own
// the systems.
std::vector<ParticleSystem*>& SystemRegistry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

} // namespace

// Covers destruction while still enabled, which would leave a dangling pointer in the registry.
ParticleSystem::~ParticleSystem() {
    if (_registered) {
        std::erase(SystemRegistry(), this);
    }
}

// This is the live list: enabling or disabling a system while iterating over it invalidates the
// iterators.
const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
    return SystemRegistry();
}

void ParticleSystem::Awake() {
    _random = Seeded(_randomSeed);
    // Reserved up front so that emitting up to the capacity does not reallocate.
    _particles.reserve(static_cast<std::size_t>(Capacity()));
}

void ParticleSystem::OnEnable() {
    if (!_registered) {
        SystemRegistry().push_back(this);
        _registered = true;
    }
    _clock.Restart();
    if (_playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    if (_registered) {
        std::erase(SystemRegistry(), this);
        _registered = false;
    }
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(_clock.Next());
}

void ParticleSystem::maxParticles(int value) {
    _maxParticles = value;
    _particles.reserve(static_cast<std::size_t>(Capacity()));
    if (particleCount() > Capacity()) {
        // Cuts from the back, where emission appends the newest particles.
        _particles.resize(static_cast<std::size_t>(Capacity()));
    }
}

int ParticleSystem::Capacity() const {
    return std::clamp(_maxParticles, 0, kMaxParticlesLimit);
}

// Acts on this system first, even if it is inactive; the filter applies to descendants. An
// inactive child is skipped with its whole subtree, and an object with several systems has each
// one visited.
template <class Action>
void ParticleSystem::ForEach(bool withChildren, bool activeOnly, Action action) {
    action(*this);
    if (!withChildren) {
        return;
    }
    // Walks the tree by hand: playing and stopping effects happens often and should not allocate.
    struct Walker {
        bool activeOnly;
        Action& action;
        void Visit(const Transform& parent) {
            for (int i = 0; i < parent.childCount(); ++i) {
                const SceneObject& child = parent.GetChild(i)->sceneObject();
                if (activeOnly && !child.activeInHierarchy()) {
                    continue;
                }
                for (std::size_t c = 0; c < child.componentCount(); ++c) {
                    if (auto* system = dynamic_cast<ParticleSystem*>(&child.GetComponentAt(c))) {
                        if (!system->isDestroyed()) {
                            action(*system);
                        }
                    }
                }
                Visit(child.transform());
            }
        }
    };
    Walker{activeOnly, action}.Visit(transform());
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, true, [](ParticleSystem& system) { system.PlaySelf(); });
}

// Unlike Play, this reaches inactive children too.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, false, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, false, [](ParticleSystem& system) { system._particles.clear(); });
}

// Playing again while already playing changes nothing. Otherwise the cycle starts over with the
// same seed, so the random sequence repeats.
void ParticleSystem::PlaySelf() {
    if (_playing) {
        return;
    }
    _playing = true;
    _emitting = true;
    _burstDue = true;
    _time = 0.0f;
    _emitCarry = 0.0f;
    _random = Seeded(_randomSeed);
}

// Without clearing, the live particles go on moving and ageing until they expire.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    _playing = false;
    _emitting = false;
    _burstDue = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

// Works while stopped as well, since Simulate moves particles regardless of the playing state.
void ParticleSystem::Emit(int count) {
    EmitNow(count);
}

float ParticleSystem::NextRandom() {
    // Keeps 24 bits, which a float holds exactly, so results run from 0 up to but not including 1.
    return static_cast<float>(NextBits(_random) >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EmitNow(int count) {
    // With a capacity of 100 and 95 alive, a request for 10 adds 5.
    const int room = Capacity() - particleCount();
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    // The area of a cap grows with 1 - cos, so an even draw of the cosine spreads directions
    // evenly. An angle of 0 gives straight up, 90 a half sphere and 180 the whole sphere.
    const float cosLimit = std::cos(glm::radians(std::clamp(_shapeAngle, 0.0f, 180.0f)));
    const Color32 color = Color32::From(_startColor);
    const float lifetime = std::max(_startLifetime, 0.0f);
    for (int i = 0; i < count; ++i) {
        // A direction uniform over the cap of the cone around the object's up.
        const float cosTheta = 1.0f - NextRandom() * (1.0f - cosLimit);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = glm::two_pi<float>() * NextRandom();
        const glm::vec3 direction =
            rotation * glm::vec3(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        Particle particle;
        // Particles start on a sphere of this radius and fly outward, not from its centre.
        particle.position = origin + direction * _shapeRadius;
        particle.velocity = direction * _startSpeed;
        particle.startSize = _startSize;
        particle.startColor = color;
        particle.startLifetime = lifetime;
        particle.remainingLifetime = lifetime;
        _particles.push_back(particle);
    }
}

// New particles are added after the ageing, so they keep their full lifetime and starting position
// until the next call.
void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0.0f) {
        deltaTime = 0.0f;
    }
    if (!_particles.empty()) {
        // The predicate does the ageing too; it runs exactly once per particle.
        std::erase_if(_particles, [deltaTime](Particle& particle) {
            particle.remainingLifetime -= deltaTime;
            return particle.remainingLifetime <= 0.0f;
        });
        const glm::vec3 fall{0.0f, -kGravity * _gravityModifier * deltaTime, 0.0f};
        for (Particle& particle : _particles) {
            // Velocity changes before position: from rest, 0.1 s at normal gravity gives -0.981
            // and a drop of 0.0981.
            particle.velocity += fall;
            particle.position += particle.velocity * deltaTime;
        }
    }
    if (_emitting) {
        const float cycle = std::max(_duration, 1e-3f);
        float emitting = deltaTime;
        _time += deltaTime;
        int bursts = _burstDue ? 1 : 0;
        _burstDue = false;
        // Frame steps summed in floats fall a hair short of the cycle's end; count them as there.
        constexpr float kSlack = 1e-5f;
        if (_looping) {
            if (_time + kSlack >= cycle) {
                const float wraps = std::max(1.0f, std::floor((_time + kSlack) / cycle));
                // With a cycle of 1, a time of 2.5 wraps twice, leaves 0.5 and adds two bursts.
                // The slack can count a wrap slightly early, hence the floor at 0.
                _time = std::max(0.0f, _time - wraps * cycle);
                // Limited before the cast, as a huge float would overflow the int.
                bursts += static_cast<int>(std::min(wraps, static_cast<float>(kMaxParticlesLimit)));
            }
        } else if (_time + kSlack >= cycle) {
            // Only the part of the step inside the cycle emits: from 0.9, a step of 0.3 with a
            // cycle of 1 emits for 0.1.
            emitting = std::max(0.0f, deltaTime - (_time - cycle));
            _time = cycle;
            _emitting = false;
        }
        for (int i = 0; i < bursts; ++i) {
            EmitNow(_burstCount);
        }
        _emitCarry += std::max(_emissionRate, 0.0f) * emitting;
        // Sixty frames of 1/60 s at 10 per second make 10, not 9.99999.
        const int owed = static_cast<int>(_emitCarry + 1e-4f);
        // The fraction carries over: 2.5 owed emits 2 and keeps 0.5. Particles that find no room
        // are dropped, not owed later.
        _emitCarry -= static_cast<float>(owed);
        EmitNow(owed);
    }
    // Playing lasts until the final particle is gone; after that Play can start a new run.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

// Replaces all particles. A negative size clears them, and a size above the buffer or the capacity
// is cut down.
void ParticleSystem::SetParticles(std::span<const Particle> buffer, int size) {
    const auto count =
        static_cast<std::size_t>(std::clamp(size, 0, std::min(static_cast<int>(buffer.size()), Capacity())));
    _particles.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Quillon
