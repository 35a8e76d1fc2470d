#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "support/SceneLoop.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon::AnimationTests {

// What the test state behaviours and hooks did, in order.
std::vector<std::string>& Journal();

// Writes "<label> enter|update|exit <state>" to the journal.
class JournalState : public StateMachineBehaviour {
public:
    std::string label;
    int enables = 0;

    void OnEnable() override { ++enables; }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Write("enter", state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { Write("update", state); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Write("exit", state); }

private:
    void Write(const char* what, const AnimatorStateInfo& state) {
        Journal().push_back(label + " " + what + " " + std::string(state.name));
    }
};

// Fires a trigger when its state is entered.
class FireTriggerOnEnterState : public StateMachineBehaviour {
public:
    std::string triggerName;
    int trigger = 0;

    void OnEnable() override { trigger = Animator::StringToHash(triggerName); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetTrigger(trigger); }
};

// Subscribes to state hooks and journals them as "hook enter|exit <state>".
struct HookListener {
    void Entered(const AnimatorStateInfo& state) {
        Journal().push_back("hook enter " + std::string(state.name));
    }
    void Left(const AnimatorStateInfo& state) { Journal().push_back("hook exit " + std::string(state.name)); }
};

inline std::shared_ptr<const AnimatorController> Controller(std::string_view json) {
    return AnimatorController::Parse(json, "Test.json");
}

inline int Hash(std::string_view name) {
    return Animator::StringToHash(name);
}

// One active object "Body" with a child "Model" in a test scene, its animator playing `json`.
class AnimatorWorld {
public:
    explicit AnimatorWorld(std::string_view json) {
        loop.EmptyScene();
        body = &loop.scenes().CreateObject("Body");
        model = &loop.scenes().CreateObject("Model", &body->transform());
        animator = &body->AddComponent<Animator>();
        if (!json.empty()) {
            animator->controller(Controller(json));
        }
    }

    std::string state() { return std::string(animator->currentStateName()); }
    void Tick(float seconds = 1.0f / 60.0f) { animator->Tick(seconds); }

    Testing::SceneLoop loop;
    SceneObject* body = nullptr;
    SceneObject* model = nullptr;
    Animator* animator = nullptr;
};

// Two states, "A" (entry) and "B", with one parameter and one transition A -> B.
inline std::string TwoStates(std::string_view parameter, std::string_view transition) {
    return R"({"parameters": [)" + std::string(parameter) + R"(], "entry": "A", "states": [
        {"name": "A", "transitions": [)" +
           std::string(transition) + R"(]},
        {"name": "B"}]})";
}

} // namespace Quillon::AnimationTests
