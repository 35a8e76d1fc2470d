/*
 * Drives a gun model from the shared game state rather than from an entity of its own. Inject
 * resolves what it needs and sets up a state listener; entering MainMenu then creates the Game
 * entity that carries the two shooting callbacks, which start and stop the muzzle particles.
 * Update turns the barrel each frame and, without zoom input, tilts the model by the crosshair.
 * The listener entities are given this object to call back, so OnDestroy removes them.
 */
#include "game/Features/Player/GunCoreBehaviour.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Player/CrosshairView.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/app/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(GunCoreBehaviour, field("barrelT", &GunCoreBehaviour::barrelT),
                field("gizmoT", &GunCoreBehaviour::gizmoT),
                field("muzzleParticles", &GunCoreBehaviour::muzzleParticles))

void GunCoreBehaviour::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _playerConfig = &container.Resolve<PlayerConfig>();
    _cameraConfig = &container.Resolve<CameraConfig>();
    // Comes last because Init reads _contexts.
    Init();
}

void GunCoreBehaviour::Init() {
    if (_stateListener) {
        return; // injected again: keep the one listener
    }
    _stateListener = GameStateListenerEntity(*_contexts->meta, *this);
}

void GunCoreBehaviour::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::MainMenu) {
        return;
    }
    // The menu can be entered again while the old listener entity is still alive; a second one
    // would deliver each shooting callback twice.
    if (!_gunListener) {
        GameEntity* listener = _contexts->game->CreateEntity();
        listener->AddAnyShootingListener(static_cast<IAnyShootingListener*>(this));
        listener->AddAnyLoadShootingRemovedListener(static_cast<IAnyLoadShootingRemovedListener*>(this));
        _gunListener = listener;
    }
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Stop();
        particles->Clear();
    }
}

void GunCoreBehaviour::OnAnyShooting(GameEntity& entity) {
    // An Any listener hears of other entities too, and only the player's shooting may light this
    // muzzle.
    if (!entity.isPlayer()) {
        return;
    }
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Play();
    }
}

void GunCoreBehaviour::OnAnyLoadShootingRemoved(GameEntity& entity) {
    if (!entity.isPlayer()) {
        return;
    }
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Stop();
    }
}

void GunCoreBehaviour::Update() {
    if (_contexts == nullptr) {
        return; // not injected
    }
    // Looked up on each frame, since the player goes away when the Game context is reset and a
    // kept pointer would dangle.
    GameEntity* player = _contexts->game->playerEntity();
    if (player == nullptr) {
        return;
    }
    if (!_cameraConfig->isZoomInput) {
        Tilt();
    }
    Transform* barrel = barrelT.get();
    // The value is a speed per second: 500 with a frame of 0.02 s turns the barrel by -10 about
    // its own z axis.
    if (barrel != nullptr && player->hasBarrelRotation() && player->barrelRotation().value > 0.0f) {
        // The opposite sense of the player's own gun.
        barrel->Rotate({0.0f, 0.0f, -player->barrelRotation().value * Time::deltaTime()}, Space::Self);
    }
}

void GunCoreBehaviour::Tilt() {
    Transform* gizmo = gizmoT.get();
    InputEntity* crosshair = CrosshairEntity(*_contexts);
    if (gizmo == nullptr || crosshair == nullptr) {
        return;
    }
    const glm::vec2 position = CrosshairRect(*crosshair)->position();
    // Maps the screen to -1..1 with 0 at the centre: 750 on a width of 1000 gives 0.75, then 0.5.
    // The clamp holds a crosshair beyond the edge at full tilt.
    const float x = std::clamp(position.x / static_cast<float>(Screen::width()), 0.0f, 1.0f) * 2.0f - 1.0f;
    const float y = std::clamp(position.y / static_cast<float>(Screen::height()), 0.0f, 1.0f) * 2.0f - 1.0f;
    const glm::vec2 angles = _playerConfig->weaponConfig.rotationAngles;
    // The angles are in degrees: x = 0.5 with angles.x = 20 gives 10 degrees of yaw. The
    // right-hand factor applies first, so the pitch is made about the unturned x axis and the yaw
    // then carries it round.
    const glm::quat target = glm::angleAxis(glm::radians(x * angles.x), glm::vec3(0.0f, 1.0f, 0.0f)) *
                             glm::angleAxis(glm::radians(y * angles.y), glm::vec3(-1.0f, 0.0f, 0.0f));
    // Covers a fifth of what remains: 10 degrees away becomes 8, then 6.4, so the model eases in
    // instead of snapping.
    gizmo->localRotation(glm::slerp(gizmo->localRotation(), target, kTiltShare));
}

void GunCoreBehaviour::OnDestroy() {
    DestroyListenerEntity(_stateListener);
    DestroyListenerEntity(_gunListener);
}

} // namespace Quillon
