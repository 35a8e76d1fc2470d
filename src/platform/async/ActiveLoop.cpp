#include "platform/async/ActiveLoop.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quillon {

namespace {

// Live objects of each kind in the order they became active; the last one is the active one.
struct ActiveSlots {
    std::vector<void*> applications;
    std::vector<void*> schedulers;
    std::vector<void*> scenes;
};

ActiveSlots& Slots() {
    static ActiveSlots slots;
    return slots;
}

void* Newest(const std::vector<void*>& slot) {
    return slot.empty() ? nullptr : slot.back();
}

} // namespace

Application* ActiveLoop::application() {
    return static_cast<Application*>(Newest(Slots().applications));
}

CoroutineScheduler* ActiveLoop::scheduler() {
    return static_cast<CoroutineScheduler*>(Newest(Slots().schedulers));
}

SceneManager* ActiveLoop::scenes() {
    return static_cast<SceneManager*>(Newest(Slots().scenes));
}

Application& ActiveLoop::RequireApplication() {
    Application* active = application();
    if (active == nullptr) {
        throw std::logic_error("no Application is running");
    }
    return *active;
}

CoroutineScheduler& ActiveLoop::RequireScheduler(const char* what) {
    CoroutineScheduler* active = scheduler();
    if (active == nullptr) {
        throw std::logic_error(std::string(what) + ": no loop is running to resume the task");
    }
    return *active;
}

SceneManager& ActiveLoop::RequireScenes() {
    SceneManager* active = scenes();
    if (active == nullptr) {
        throw std::logic_error("no SceneManager is running");
    }
    return *active;
}

ActiveLoop::Scope::Scope(Application& application) : _slot(&Slots().applications), _entry(&application) {
    _slot->push_back(_entry);
}

ActiveLoop::Scope::Scope(CoroutineScheduler& scheduler) : _slot(&Slots().schedulers), _entry(&scheduler) {
    _slot->push_back(_entry);
}

ActiveLoop::Scope::Scope(SceneManager& scenes) : _slot(&Slots().scenes), _entry(&scenes) {
    _slot->push_back(_entry);
}

ActiveLoop::Scope::~Scope() {
    // The latest entry of this object: scopes may end out of order, and one object may be in
    // several (its own and a test's).
    auto found = std::find(_slot->rbegin(), _slot->rend(), _entry);
    if (found != _slot->rend()) {
        _slot->erase(std::next(found).base());
    }
}

} // namespace Quillon
