#pragma once

#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>

namespace Quillon {

class Contexts;
class IObjectPoolService;
class SceneObject;
class TemplateRef;
class TimerService;

// Corpses where enemies fell, each taken back to its pool after a while if play is still on. A
// timer takes back only the take it was set for: a corpse returned early (the pool clean on
// entering the main menu) and handed out again keeps its new countdown.
class EnemyCorpses {
public:
    EnemyCorpses(Contexts& contexts, IObjectPoolService& objectPoolService, TimerService& timerService);

    void Spawn(const TemplateRef& corpseTemplate, const glm::vec3& position, float duration);

private:
    void Return(int instanceId, std::uint64_t take);

    Contexts& _contexts;
    IObjectPoolService& _objectPoolService;
    TimerService& _timerService;
    // By the corpse's instance id: how often it was handed out, and the object itself.
    struct Take {
        std::uint64_t count = 0;
        Ref<SceneObject> object;
    };
    std::unordered_map<int, Take> _takes;
};

} // namespace Quillon
