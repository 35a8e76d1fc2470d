#pragma once

#include "platform/async/DeltaTimeMeter.h"
#include "platform/particles/Particle.h"
#include "platform/reflect/Color.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillon {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear, // live particles go at once
    StopEmitting,         // live particles live out their lifetime
};

// A simple CPU particle effect (world space). Designer fields: "duration" (seconds of one cycle),
// "looping", "playOnAwake", "startLifetime", "startSpeed", "startSize", "startColor",
// "gravityModifier" (times 9.81 m/s² downwards), "emissionRate" (particles per second),
// "burstCount" (particles at the start of every cycle), "maxParticles", "randomSeed", "shapeAngle"
// (degrees from the object's up; 180 emits all round) and "shapeRadius" (metres from the centre).
//
// Out-of-range settings are clamped at run time (a cycle of at least 1 ms, at most kMaxParticlesLimit
// particles, ...); --validate reports them.
//
// Once per frame (Update, scaled time) it ages, moves and removes particles and emits new ones.
// Every Play from the stopped state replays the same sequence: the random draws start again from
// "randomSeed". Playing, a non-looping system stops emitting after "duration" and stops playing when
// its last particle has died. Deactivating its object stops and clears it.
class ParticleSystem final : public Behaviour {
public:
    static constexpr int kMaxParticlesLimit = 100000;

    ~ParticleSystem() override;

    // Every enabled system on an active object (only those can hold live particles), in the
    // order they were enabled: what the renderer draws without walking the scene.
    static const std::vector<ParticleSystem*>& enabledSystems();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // `withChildren`: also the particle systems below this object (for Play: the active ones).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // `count` particles now, playing or not (as many as maxParticles leaves room for).
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    // Playing or holding live particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _time; }

    // Copies up to buffer.size() live particles into `buffer`; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // The live particles, read in place (valid until the system next changes).
    std::span<const Particle> particles() const { return _particles; }
    // The live particles become the first `size` of `buffer` (at most maxParticles).
    void SetParticles(std::span<const Particle> buffer, int size);
    void SetParticles(std::span<const Particle> buffer) {
        SetParticles(buffer, static_cast<int>(buffer.size()));
    }

    // Advances by `deltaTime` seconds as Update does once per frame with the frame's scaled time.
    void Simulate(float deltaTime);

    // --- settings ---
    float duration() const { return _duration; }
    void duration(float value) { _duration = value; }
    bool looping() const { return _looping; }
    void looping(bool value) { _looping = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }
    float startLifetime() const { return _startLifetime; }
    void startLifetime(float value) { _startLifetime = value; }
    float startSpeed() const { return _startSpeed; }
    void startSpeed(float value) { _startSpeed = value; }
    float startSize() const { return _startSize; }
    void startSize(float value) { _startSize = value; }
    const Color& startColor() const { return _startColor; }
    void startColor(const Color& value) { _startColor = value; }
    float gravityModifier() const { return _gravityModifier; }
    void gravityModifier(float value) { _gravityModifier = value; }
    float emissionRate() const { return _emissionRate; }
    void emissionRate(float value) { _emissionRate = value; }
    int burstCount() const { return _burstCount; }
    void burstCount(int value) { _burstCount = value; }
    int maxParticles() const { return _maxParticles; }
    void maxParticles(int value);
    int randomSeed() const { return _randomSeed; }
    void randomSeed(int value) { _randomSeed = value; }
    float shapeAngle() const { return _shapeAngle; }
    void shapeAngle(float value) { _shapeAngle = value; }
    float shapeRadius() const { return _shapeRadius; }
    void shapeRadius(float value) { _shapeRadius = value; }

private:
    static const bool kRegistered;

    template <class Action>
    void ForEach(bool withChildren, bool activeOnly, Action action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    int Capacity() const;
    void EmitNow(int count);
    float NextRandom();

    // Designer fields.
    float _duration = 5.0f;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startLifetime = 5.0f;
    float _startSpeed = 5.0f;
    float _startSize = 1.0f;
    Color _startColor = Color::white();
    float _gravityModifier = 0.0f;
    float _emissionRate = 10.0f;
    int _burstCount = 0;
    int _maxParticles = 1000;
    int _randomSeed = 0;
    float _shapeAngle = 25.0f;
    float _shapeRadius = 0.0f;

    std::vector<Particle> _particles;
    bool _registered = false;
    bool _playing = false;
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0.0f;
    float _emitCarry = 0.0f; // fractional particles owed by the rate
    std::uint64_t _random = 0;
    DeltaTimeMeter _clock;
};

} // namespace Quillon
