#pragma once

#include "game/Common/Pooling/IObjectPoolService.h"
#include "platform/scene/Ref.h"

#include <deque>

namespace Quillon {

class ComponentCache;
class SceneManager;
class Transform;

// The pool of world-space interface objects: one queue for every template, objects hidden by
// their canvas group's alpha instead of being deactivated. A reused object keeps its place.
class WorldUIPoolService final : public IObjectPoolService {
public:
    WorldUIPoolService(ComponentCache& componentCache, SceneManager& scenes);

    SceneObject& Create(const SceneObject& templateObject, const glm::vec3& position,
                        const glm::quat& rotation) override;
    void Destroy(SceneObject& obj) override;
    void Prewarm(const SceneObject& templateObject, int count) override;
    void Clear() override;
    void Clean() override;

    using IObjectPoolService::Create;
    using IObjectPoolService::Prewarm;

    Transform& root() const { return *_root; }
    int Count() const { return static_cast<int>(_pool.size()); }

private:
    void SetAlpha(SceneObject& obj, float alpha);

    Transform* _root;
    std::deque<Ref<SceneObject>> _pool;
    ComponentCache* _componentCache;
};

} // namespace Quillon
