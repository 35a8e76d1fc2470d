#pragma once

#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon {

class Contexts;
class EntityProcessorService;
class GameEntity;
class Transform;

// Binds its scene object to one Game entity: made when the object starts or is taken out of a
// pool, destroyed with the object or when it goes back to the pool. The extenders on the object
// and below it (down to the next binding), then the plain ones named in componentProcessors, fill
// the entity. Runs before every other behaviour, so other behaviours find the entity at Start.
class SceneObjectEntity : public Behaviour, public IInjectable {
public:
    static constexpr int kExecutionOrder = -1000;

    // Designer field: simple class names of shared plain extenders, applied in order.
    std::vector<std::string> componentProcessors;

    void Init(Contexts& contexts, EntityProcessorService& service);
    void Inject(DiContainer& container) override;

    void CreateEntity();
    void DestroyEntity();
    // True while a live entity is bound.
    bool IsCreated() const;
    // Gathers the extenders on `t` and below that are not known yet, telling each at once when an
    // entity is bound (objects added below a bound object at run time).
    void UpdateInterfacesWithTransform(Transform& t);
    // The simple class names of every plain extender type.
    static std::vector<std::string> GetProcessors();

    // The bound entity; null when unbound or when the entity was destroyed by someone else (a
    // Game-context reset).
    GameEntity* Entity() const;
    // "Entity_<creation index>" of the last entity made.
    const std::string& entityID() const { return _entityID; }
    std::vector<ISceneObjectExtender*> interfaces() const;

    void Start() override;
    void OnDestroy() override;
    bool HandleMessage(const std::string& name) override;

private:
    // An extender that is a behaviour may be destroyed before the binding: its life token tells.
    struct Gathered {
        ISceneObjectExtender* extender;
        std::weak_ptr<char> life;
        bool isBehaviour;
    };

    void GatherFromTransform(Transform& t, bool callEventsImmediate);
    bool Contains(const ISceneObjectExtender* extender) const;
    static bool IsAlive(const Gathered& gathered);

    std::string _entityID;
    EntityRef<GameEntity> _entity;
    Contexts* _contexts = nullptr;
    EntityProcessorService* _service = nullptr;
    std::vector<Gathered> _interfaces;
};

} // namespace Quillon
