#pragma once

#include "platform/scene/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>

namespace Quillon {

class IObjectPoolService;
class SceneObject;
class TemplateRef;
class TimerService;

// Hit effects where shots land, each taken back to its pool after a while. A timer takes back only
// the take it was set for, and only while that take is still out: an effect returned early (the
// pool clean on entering the main menu) and handed out again keeps its own countdown.
class HitExplosions {
public:
    HitExplosions(IObjectPoolService& objectPoolService, TimerService& timerService);

    void Spawn(const TemplateRef& effectTemplate, const glm::vec3& position, float duration);

private:
    void Return(int instanceId, std::uint64_t take);

    IObjectPoolService& _objectPoolService;
    TimerService& _timerService;
    // By the effect's instance id: how often it was handed out, and the object itself.
    struct Take {
        std::uint64_t count = 0;
        Ref<SceneObject> object;
    };
    std::unordered_map<int, Take> _takes;
};

} // namespace Quillon
