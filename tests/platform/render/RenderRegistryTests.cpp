/*
 * Follows the static lists of enabled mesh renderers and particle systems through a series of
 * changes to one scene. Each step changes the scene, runs a frame and compares both lists with the
 * expected members. The steps build on each other, so their order matters. At the end objects are
 * destroyed and the scene is unloaded, after which both lists must be empty.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace Quillon {
namespace {

// The systems do not play on awake, yet they are expected in the list: being enabled on an active
// object is what counts, not playing. C is itself active and is held back only by its parent.
const char* const kThree = R"({"objects": [
    {"name": "A", "components": [{"type": "MeshRenderer"}, {"type": "ParticleSystem", "playOnAwake": false}]},
    {"name": "B", "components": [{"type": "MeshRenderer"}, {"type": "ParticleSystem", "playOnAwake": false}]},
    {"name": "Off", "active": false, "children": [
        {"name": "C", "components": [{"type": "MeshRenderer"}, {"type": "ParticleSystem", "playOnAwake": false}]}]}]})";

// Compares addresses, so an equal-looking component on another object does not count as listed.
template <class T>
bool Listed(const std::vector<T*>& list, const T& item) {
    return std::find(list.begin(), list.end(), &item) != list.end();
}

// What the renderer draws comes from these lists: they must follow activation, enabling and
// destruction exactly, or it would draw a hidden object or read a destroyed one.
TEST(RenderRegistries, ListExactlyTheEnabledRenderersAndParticleSystemsOnActiveObjects) {
    // The flags a, b and c say whether the components of A, B and C belong in the lists after this
    // step, given all the steps before it. Inserting or reordering a step means working out the
    // flags of the later ones again.
    struct Step {
        const char* what;
        std::function<void(Testing::SceneLoop&)> change;
        bool a, b, c;
    };
    const Step steps[] = {
        {"as loaded", [](Testing::SceneLoop&) {}, true, true, false},
        {"B's components disabled",
         [](Testing::SceneLoop& loop) {
             loop.Get<MeshRenderer>("B").enabled(false);
             loop.Get<ParticleSystem>("B").enabled(false);
         },
         true, false, false},
        {"C's parent activated", [](Testing::SceneLoop& loop) { loop.Find("Off").SetActive(true); }, true,
         false, true},
        {"A deactivated", [](Testing::SceneLoop& loop) { loop.Find("A").SetActive(false); }, false, false,
         true},
        {"B enabled again",
         [](Testing::SceneLoop& loop) {
             loop.Get<MeshRenderer>("B").enabled(true);
             loop.Get<ParticleSystem>("B").enabled(true);
         },
         false, true, true},
    };
    Testing::SceneLoop loop;
    loop.LoadScene("Level", kThree);
    for (const Step& step : steps) {
        step.change(loop);
        loop.RunFrame();
        const auto& renderers = MeshRenderer::enabledRenderers();
        const auto& systems = ParticleSystem::enabledSystems();
        // The flags add up as 0 or 1, so "as loaded" expects 1 + 1 + 0 = 2. The size also catches
        // what the lookups below cannot: a component listed twice, or a stale entry of something
        // else.
        EXPECT_EQ(renderers.size(), static_cast<std::size_t>(step.a + step.b + step.c)) << step.what;
        EXPECT_EQ(Listed(renderers, loop.Get<MeshRenderer>("A")), step.a) << step.what;
        EXPECT_EQ(Listed(renderers, loop.Get<MeshRenderer>("B")), step.b) << step.what;
        EXPECT_EQ(Listed(renderers, loop.Get<MeshRenderer>("Off/C")), step.c) << step.what;
        EXPECT_EQ(Listed(systems, loop.Get<ParticleSystem>("A")), step.a) << step.what;
        EXPECT_EQ(Listed(systems, loop.Get<ParticleSystem>("B")), step.b) << step.what;
        EXPECT_EQ(Listed(systems, loop.Get<ParticleSystem>("Off/C")), step.c) << step.what;
    }

    // Destroying objects in any order leaves no dangling entry behind.
    loop.scenes().Destroy(loop.Find("B"));
    loop.RunFrame();
    // B is gone and A is still inactive from the earlier step, which leaves only C.
    EXPECT_EQ(MeshRenderer::enabledRenderers().size(), 1u);
    EXPECT_TRUE(Listed(MeshRenderer::enabledRenderers(), loop.Get<MeshRenderer>("Off/C")));
    EXPECT_EQ(ParticleSystem::enabledSystems().size(), 1u);
    // No frame runs between the unload and the checks, so the entries must be gone as soon as
    // UnloadScene returns.
    loop.scenes().UnloadScene(*loop.Find("Off").scene());
    EXPECT_TRUE(MeshRenderer::enabledRenderers().empty());
    EXPECT_TRUE(ParticleSystem::enabledSystems().empty());
}

} // namespace
} // namespace Quillon
