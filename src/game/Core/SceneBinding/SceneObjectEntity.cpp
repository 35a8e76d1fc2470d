/*
 * Runs the life cycle of one object's Game entity: Start or the StartPooled message makes it,
 * OnDestroy or DestroyPooled ends it. Injection must come first, as creation needs the contexts
 * and the processor service. Both ends share _interfaces, the extenders gathered from the object
 * tree and then from componentProcessors. They are told in that order, and told again before the
 * entity goes. Behaviours among them may die earlier, so calls made from the list check a life
 * token first.
 */
#include "game/Core/SceneBinding/SceneObjectEntity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/EntityProcessorService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(SceneObjectEntity, executionOrder(SceneObjectEntity::kExecutionOrder),
                field("componentProcessors", &SceneObjectEntity::componentProcessors))

namespace {
constexpr const char* kStartPooled = "StartPooled";
constexpr const char* kDestroyPooled = "DestroyPooled";
} // namespace

void SceneObjectEntity::Init(Contexts& contexts, EntityProcessorService& service) {
    _contexts = &contexts;
    _service = &service;
    _interfaces.clear();
}

void SceneObjectEntity::Inject(DiContainer& container) {
    container.Call(&SceneObjectEntity::Init, *this);
}

void SceneObjectEntity::Start() {
    // An object that is inactive now gets no entity here; StartPooled can still make one later.
    if (sceneObject().activeInHierarchy()) {
        CreateEntity();
    }
}

void SceneObjectEntity::OnDestroy() {
    DestroyEntity();
}

bool SceneObjectEntity::HandleMessage(const std::string& name) {
    if (name == kStartPooled) {
        CreateEntity();
        return true;
    }
    if (name == kDestroyPooled) {
        DestroyEntity();
        return true;
    }
    return false;
}

void SceneObjectEntity::CreateEntity() {
    // If Start and StartPooled both arrive, the second call keeps the existing entity.
    if (_entity.Get() != nullptr) {
        return;
    }
    if (_contexts == nullptr || _service == nullptr) {
        throw std::logic_error("object \"" + sceneObject().path() +
                               "\": SceneObjectEntity cannot make its entity: it was never injected (Init)");
    }

    // Everything is gathered before the entity exists, so an unknown processor name leaves no
    // half-made entity behind.
    _interfaces.clear();
    GatherFromTransform(transform(), false);
    for (const std::string& name : componentProcessors) {
        try {
            _interfaces.push_back({&_service->GetProcessorByName(name), {}, false});
        } catch (const std::out_of_range& error) {
            _interfaces.clear();
            throw std::out_of_range("object \"" + sceneObject().path() +
                                    "\": field \"componentProcessors\": " + error.what());
        }
    }

    GameEntity* entity = _contexts->game->CreateEntity();
    // Must be set before the extenders run, since they reach the entity through Entity().
    _entity = entity;
    _entityID = "Entity_" + std::to_string(entity->creationIndex());
    entity->ReplaceSceneObject(&sceneObject());
    entity->ReplaceTransform(&transform());

    // Extenders gathered while these run (UpdateInterfacesWithTransform) are told at once there.
    const std::size_t gathered = _interfaces.size();
    // Indexing survives growth of the vector during a call: with 3 gathered and a 4th added by one
    // of them, the loop ends after the 3rd and the 4th is not told twice.
    for (std::size_t i = 0; i < gathered; ++i) {
        if (IsAlive(_interfaces[i])) {
            _interfaces[i].extender->OnEntityCreated(*_contexts, *this);
        }
    }
}

void SceneObjectEntity::DestroyEntity() {
    // Also stops for an entity that someone else destroyed (a Game-context reset): it is gone,
    // and its slot may already serve another entity.
    GameEntity* entity = _entity.Get();
    if (entity == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _interfaces.size(); ++i) {
        if (IsAlive(_interfaces[i])) {
            _interfaces[i].extender->OnEntityDestroyed(*_contexts, *this);
        }
    }
    // Comes after the extenders' calls, which may still read and change the entity.
    entity->Destroy();
    _entity = EntityRef<GameEntity>();
    _interfaces.clear();
}

GameEntity* SceneObjectEntity::Entity() const {
    return _entity.Get();
}

bool SceneObjectEntity::IsCreated() const {
    return _entity.Get() != nullptr;
}

void SceneObjectEntity::UpdateInterfacesWithTransform(Transform& t) {
    GatherFromTransform(t, true);
}

std::vector<std::string> SceneObjectEntity::GetProcessors() {
    std::vector<std::string> names;
    for (const PlainExtenderType& type : EntityProcessorService::AutoProcessorTypes()) {
        names.push_back(type.name);
    }
    return names;
}

std::vector<ISceneObjectExtender*> SceneObjectEntity::interfaces() const {
    std::vector<ISceneObjectExtender*> extenders;
    for (const Gathered& gathered : _interfaces) {
        if (IsAlive(gathered)) {
            extenders.push_back(gathered.extender);
        }
    }
    return extenders;
}

void SceneObjectEntity::GatherFromTransform(Transform& t, bool callEventsImmediate) {
    SceneObject& object = t.sceneObject();
    // The binding's own object is exempt, or the walk would stop at its root; a child with its own
    // binding ends the walk for its whole subtree.
    if (&t != &transform() && object.GetComponent<SceneObjectEntity>() != nullptr) {
        return; // bound on its own
    }
    for (ISceneObjectExtender* extender : object.GetComponents<ISceneObjectExtender>()) {
        // Lets the same subtree be walked again without telling an extender twice.
        if (Contains(extender)) {
            continue;
        }
        if (callEventsImmediate && IsCreated()) {
            extender->OnEntityCreated(*_contexts, *this);
        }
        _interfaces.push_back({extender, dynamic_cast<Behaviour&>(*extender).lifeToken(), true});
    }
    for (int i = 0; i < t.childCount(); ++i) {
        GatherFromTransform(*t.GetChild(i), callEventsImmediate);
    }
}

bool SceneObjectEntity::Contains(const ISceneObjectExtender* extender) const {
    for (const Gathered& gathered : _interfaces) {
        if (gathered.extender == extender) {
            return true;
        }
    }
    return false;
}

bool SceneObjectEntity::IsAlive(const Gathered& gathered) {
    // The flag is tested first because a plain extender has an empty token, which always reads as
    // expired.
    return !gathered.isBehaviour || !gathered.life.expired();
}

} // namespace Quillon
