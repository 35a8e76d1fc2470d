#pragma once

#include <vector>

namespace Quillon {

class Application;
class CoroutineScheduler;
class SceneManager;

// The engine layer's one piece of process-wide run state: the loop that static facades reach when
// they have no object at hand: Time, the awaitables (NextFrame, Seconds, ...), DeltaTimeMeter, the
// free Instantiate and FindObjectOfType, SceneObject::Create, TemplateRef, and the design's
// class-wide lookups and static logger built on them. Services and systems are handed what they
// use instead.
//
// An Application, a CoroutineScheduler and a SceneManager each join their slot when constructed
// and leave it when destroyed; the newest live one is active. A test makes another one active for
// a while with a Scope.
//
// The rest of the engine's process-wide state, and why it stays so:
//  - the log's sink (Log::SetSink): one output for the process; tests swap it and put it back.
//  - the physics world (Physics), the navigation world (Navigation) and the tweens (Tween::manager):
//    the one world of each that the design's static calls (Physics.Raycast, Tween.To, ...) address;
//    Physics::Reset() gives a fresh physics world with default settings and layer names.
//  - the shared random numbers (Random): one seeded sequence per run (--seed).
//  - the handler of task failures nobody awaited (SetUnobservedTaskExceptionHandler).
//  - registries filled during static initialisation (reflected types, validation rules): they
//    describe the program, not a run.
class ActiveLoop {
public:
    ActiveLoop() = delete;

    // The active one, or null.
    static Application* application();
    static CoroutineScheduler* scheduler();
    static SceneManager* scenes();
    // The active one, or a std::logic_error; `what` names who wanted the scheduler.
    static Application& RequireApplication();
    static CoroutineScheduler& RequireScheduler(const char* what);
    static SceneManager& RequireScenes();

    // Makes its object the active one of its kind until the scope ends; then the newest other live
    // one is active again.
    class Scope {
    public:
        explicit Scope(Application& application);
        explicit Scope(CoroutineScheduler& scheduler);
        explicit Scope(SceneManager& scenes);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<void*>* _slot;
        void* _entry;
    };
};

} // namespace Quillon
