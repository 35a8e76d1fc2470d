// Scene hot paths: copying templates, the per-frame behaviour passes, a headless minute, the
// lookup of the component above a query's hit (plain and remembered).

#include "platform/app/Application.h"
#include "platform/async/Awaitables.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Quillon::SceneBench {

// Turns its object by speed * 0.016 per Update, which is 1.44 about y at the default speed. In the
// template the root's pivot refers to the Body child, so a copy includes a reference between its
// own objects.
class BenchSpinner : public Behaviour {
public:
    float speed = 90;
    Ref<Transform> pivot;
    void Update() override { transform().Rotate({0, speed * 0.016f, 0}); }
};

class BenchWaiter : public Behaviour {
public:
    int wakes = 0;
    void Start() override { StartRoutine(Wait()); }
    // Never returns by itself: it waits, counts and waits again, so a waiter always has a pending
    // wait for the frame to look after.
    Task<> Wait() {
        for (;;) {
            co_await Seconds(0.1f);
            ++wakes;
        }
    }
};

} // namespace Quillon::SceneBench

namespace Quillon {
using namespace SceneBench;
// The names given here are the keys used in the template text; renaming one side without the other
// breaks the link between them.
QUILLON_REFLECT(BenchSpinner, field("speed", &BenchSpinner::speed), field("pivot", &BenchSpinner::pivot))
QUILLON_REFLECT(BenchWaiter)
} // namespace Quillon

namespace {

using namespace Quillon;

// Templates and scenes are passed in as text by the benches, so the asset folder does not need to
// exist.
ApplicationSettings Headless() {
    ApplicationSettings settings;
    settings.assetRoot = "/nonexistent-bench-assets";
    return settings;
}

// One copy is five objects with three behaviours: a spinner and a waiter on the root and a spinner
// on Body. The benches below rely on that count and on the path Body/Head.
constexpr const char* kEnemy = R"({"name": "Enemy", "id": "root", "components": [
    {"type": "BenchSpinner", "pivot": {"ref": "body"}}, {"type": "BenchWaiter"}],
    "children": [{"name": "Body", "id": "body", "components": [{"type": "BenchSpinner"}],
                  "children": [{"name": "Head"}, {"name": "ArmL"}, {"name": "ArmR"}]}]})";

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    Application app(Headless());
    app.scenes().assets().AddTemplateText("Enemy", kEnemy);
    app.scenes().LoadSceneFromString("Bench", R"({"objects": []})");
    const TemplateRef enemy("Enemy");
    for (auto _ : state) {
        SceneObject& copy = app.scenes().Instantiate(enemy);
        app.scenes().Destroy(copy);
        // This loop runs no frames, so the end of the frame is called by hand; whatever Destroy
        // leaves for that point is then done and timed in the same round.
        app.scenes().RunEndOfFrame();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

void BM_FrameWithBehaviours(benchmark::State& state) {
    Application app(Headless());
    app.scenes().assets().AddTemplateText("Enemy", kEnemy);
    app.scenes().LoadSceneFromString("Bench", R"({"objects": []})");
    for (int i = 0; i < state.range(0); ++i) {
        app.scenes().Instantiate(TemplateRef("Enemy"));
    }
    for (auto _ : state) {
        app.RunFrame();
    }
    // The factor 3 is the number of behaviours per enemy, so 100 enemies count as 300 items a
    // frame. It has to follow the template.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000);

void BM_HeadlessMinute(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the timed loop, so every minute starts from a fresh application, and the
        // time includes setting up 200 enemies and tearing them down.
        Application app(Headless());
        app.scenes().assets().AddTemplateText("Enemy", kEnemy);
        app.scenes().LoadSceneFromString("Bench", R"({"objects": []})");
        for (int i = 0; i < 200; ++i) {
            app.scenes().Instantiate(TemplateRef("Enemy"));
        }
        app.RunFor(60.0);
    }
}
BENCHMARK(BM_HeadlessMinute)->Unit(benchmark::kMillisecond);

// What every shot does for each hit: find the behaviour above the hit object (here the spinner two
// levels up, past the body's own spinner's object), for 1000 different objects in turn.
template <bool cached>
void BM_ComponentAboveAHit(benchmark::State& state) {
    Application app(Headless());
    app.scenes().assets().AddTemplateText("Enemy", kEnemy);
    app.scenes().LoadSceneFromString("Bench", R"({"objects": []})");
    std::vector<const SceneObject*> heads;
    for (int i = 0; i < 1000; ++i) {
        SceneObject& enemy = app.scenes().Instantiate(TemplateRef("Enemy"));
        // The waiter sits only on the root, so a search from Head has to pass Body to reach it.
        heads.push_back(&enemy.transform().Find("Body/Head")->sceneObject());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const SceneObject& head = *heads[i++ % heads.size()];
        // The choice is a template constant and costs nothing at run time. After 1000 rounds the
        // same heads come round again, so in a long run the remembered variant is measured mostly
        // on repeated lookups.
        BenchWaiter* found = cached ? head.CachedComponentInParent<BenchWaiter>()
                                    : head.GetComponentInParent<BenchWaiter>(true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ComponentAboveAHit<false>)->Name("BM_ComponentAboveAHit/plain");
BENCHMARK(BM_ComponentAboveAHit<true>)->Name("BM_ComponentAboveAHit/remembered");

} // namespace
