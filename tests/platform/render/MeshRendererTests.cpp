/*
 * Loads small JSON scenes through a SceneLoop and checks how mesh renderers read their fields and
 * how a MaterialSwap changes the look of the renderers below it. The hideout scene mixes active,
 * inactive, disabled and already ruined renderers, so that a swap which skips one of those kinds
 * shows up. The swap gathers its renderers first and later flips the ruined flag on them, and the
 * renderer picks its colour from that flag. A bad mesh name has to stop the load with an error the
 * designer can act on.
 */
#include "platform/render/MaterialSwap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneLoadError.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

// A hideout of three walls: one hidden (inactive), one whose renderer is disabled, and a roof
// that starts ruined.
const char* const kHideout = R"({"objects": [{"name": "Hideout", "components": [{"type": "MaterialSwap"}],
    "children": [
        {"name": "Wall", "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#C08040",
                                         "ruinedColor": "#202020"}]},
        {"name": "Hidden", "active": false, "children": [
            {"name": "Beam", "components": [{"type": "MeshRenderer", "mesh": "Cylinder"}]}]},
        {"name": "Ghost", "components": [{"type": "MeshRenderer", "enabled": false, "mesh": "Cone"}]},
        {"name": "Roof", "components": [{"type": "MeshRenderer", "mesh": "Plane", "ruined": true}]}]}]})";

TEST(MeshRenderers, LoadTheirMeshAndColoursAndDrawTheRuinedColourOnceRuined) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level", kHideout);
    auto& wall = loop.Get<MeshRenderer>("Hideout/Wall");
    EXPECT_EQ(wall.mesh(), PrimitiveMesh::Box);
    // "#C08040" gives 192, 128 and 64 out of 255, and the alpha is 1 because the text names none.
    EXPECT_EQ(wall.currentColor(), (Color{0xC0 / 255.0f, 0x80 / 255.0f, 0x40 / 255.0f, 1}));
    EXPECT_TRUE(wall.isVisible());
    wall.ruined(true);
    EXPECT_EQ(wall.currentColor(), (Color{0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1}));
    EXPECT_EQ(loop.Get<MeshRenderer>("Hideout/Ghost").mesh(), PrimitiveMesh::Cone);
    EXPECT_FALSE(loop.Get<MeshRenderer>("Hideout/Ghost").isVisible());
}

TEST(MeshRenderers, RefuseAnUnknownMesh) {
    Testing::SceneLoop loop;
    try {
        loop.LoadScene("Level", R"({"objects": [{"name": "Thing", "components": [
            {"type": "MeshRenderer", "mesh": "Teapot"}]}]})");
        // Reached only when the load did not throw; without it a silently accepted mesh would let
        // the test pass.
        FAIL() << "an unknown mesh loaded";
    } catch (const SceneLoadError& e) {
        // The message has to carry the scene file, the field and the rejected value, which
        // together lead to the bad entry. Only these parts are searched for, so the wording around
        // them may change.
        const std::string message = e.what();
        EXPECT_NE(message.find("Level.json"), std::string::npos) << message;
        EXPECT_NE(message.find("\"mesh\""), std::string::npos) << message;
        EXPECT_NE(message.find("Teapot"), std::string::npos) << message;
    }
}

TEST(MaterialSwaps, RuinEveryRendererBelowThemActiveOrNot) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level", kHideout);
    auto& swap = loop.Get<MaterialSwap>("Hideout");
    // Wall, Beam, Ghost and Roof: neither the inactive parent of Beam nor the disabled renderer of
    // Ghost keeps them out.
    EXPECT_EQ(swap.rendererCount(), 4u);
    EXPECT_TRUE(loop.Get<MeshRenderer>("Hideout/Roof").ruined())
        << "an intact swap keeps the designer's look";
    EXPECT_FALSE(loop.Get<MeshRenderer>("Hideout/Wall").ruined());

    swap.SwapToRuined();
    EXPECT_TRUE(swap.ruined());
    // The pointer is kept and read again after Restore, so both directions are checked on the same
    // inactive renderer.
    const MeshRenderer* beam =
        loop.Find("Hideout").transform().Find("Hidden/Beam")->sceneObject().GetComponent<MeshRenderer>();
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->ruined()) << "under an inactive object";
    EXPECT_TRUE(loop.Get<MeshRenderer>("Hideout/Ghost").ruined()) << "a disabled renderer";
    EXPECT_TRUE(loop.Get<MeshRenderer>("Hideout/Wall").ruined());

    swap.Restore();
    EXPECT_FALSE(beam->ruined());
    EXPECT_FALSE(loop.Get<MeshRenderer>("Hideout/Wall").ruined());
}

TEST(MaterialSwaps, StartRuinedWhenTheDesignerSaysSo) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level",
                   R"({"objects": [{"name": "Ruin", "components": [{"type": "MaterialSwap", "ruined": true}],
        "children": [{"name": "Wall", "active": false, "components": [{"type": "MeshRenderer"}]}]}]})");
    EXPECT_TRUE(loop.Get<MaterialSwap>("Ruin").ruined());
    // The wall is inactive and has no ruined field of its own, so its flag can only come from the
    // swap above it.
    EXPECT_TRUE(
        loop.Find("Ruin").transform().Find("Wall")->sceneObject().GetComponent<MeshRenderer>()->ruined());
}

TEST(MaterialSwaps, SkipRenderersDestroyedSinceTheyGatheredThem) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level", kHideout);
    auto& swap = loop.Get<MaterialSwap>("Hideout");
    loop.scenes().Destroy(loop.Find("Hideout/Wall"));
    // The frame lets the destruction take effect before the swap is used again: four gathered
    // renderers become three.
    loop.RunFrame();
    EXPECT_EQ(swap.rendererCount(), 3u);
    swap.SwapToRuined();
    EXPECT_TRUE(loop.Get<MeshRenderer>("Hideout/Roof").ruined());
}

TEST(MaterialSwaps, SetTheLookOfATreeWithoutABehaviour) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level", kHideout);
    // The result is the number of renderers set: Beam alone sits below Hidden, so it is 1 although
    // Hidden is inactive.
    EXPECT_EQ(MaterialSwap::SetRuined(loop.Find("Hideout/Hidden"), true), 1);
    std::vector<Ref<MeshRenderer>> renderers;
    MaterialSwap::CollectRenderers(loop.Find("Hideout"), renderers);
    ASSERT_EQ(renderers.size(), 4u);
    // The order is Wall, Beam, Ghost, Roof: Beam comes second because the walk enters Hidden
    // before going on to Ghost. Index 1 below is therefore the renderer that SetRuined has just
    // changed.
    EXPECT_EQ(renderers[0].get(), &loop.Get<MeshRenderer>("Hideout/Wall")) << "depth first, in child order";
    EXPECT_TRUE(renderers[1]->ruined());
}

} // namespace
} // namespace Quillon
