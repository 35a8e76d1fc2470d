/*
 * Tests four small widgets on scenes written as JSON: a link button, a material override, a
 * rotation and a transform randomizer. Each test loads its scene, triggers the widget by a press,
 * a loaded scene or a direct call, and then reads transforms, materials or the log. The opener of
 * OpenURL and the random generator are shared by the whole program, so the tests that use them set
 * them first.
 */
#include "game/Common/UI/Widgets/OpenURLButton.h"
#include "game/Common/UI/Widgets/Rotate.h"
#include "game/Common/UI/Widgets/TransformRandomizer.h"
#include "game/Common/UI/Widgets/WorldUiOverEverythingRecursively.h"
#include "game/Common/Utilities/OpenURL.h"
#include "platform/app/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Quillon {
namespace {

TEST(OpenURLButton, AClickOpensItsAddressWithTheDevice) {
    Testing::SceneTestWorld world;
    std::vector<std::string> opened;
    // The opener holds a reference to the local vector, so it has to be removed before the test
    // ends.
    OpenURL::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
    world.LoadScene("Test", R"({"objects": [
        {"name": "Link", "components": [{"type": "Button"}, {"type": "OpenURLButton", "_url": "https://example.org/privacy"}]},
        {"name": "Blank", "components": [{"type": "Button"}, {"type": "OpenURLButton"}]}]})");
    world.RunFrame();
    world.Get<Button>("Link").Press();
    world.Get<Button>("Blank").Press();
    // Removing the opener here also sets up the last check, where a press finds nobody to open the
    // address.
    OpenURL::SetOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    // The blank button adds no address to the list, but leaves one warning in the log.
    EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), 1u) << "the button without an address says so";

    world.Get<Button>("Link").Press();
    EXPECT_EQ(world.log().errors().size(), 1u) << "no opener: a logged error, not a crash";
}

TEST(WorldUiOverEverythingRecursively, GivesEveryImageBelowItsOwnMaterialThatDrawsOnTop) {
    Testing::SceneTestWorld world;
    world.AddConfig("Icons", R"({"type": "UiMaterial"})");
    // Hidden is inactive and has no material of its own, so it shows that the widget also reaches
    // inactive children and gives a material to images without one.
    world.LoadScene(
        "Test", R"({"objects": [{"name": "Icon", "components": [{"type": "WorldUiOverEverythingRecursively"}],
        "children": [
            {"name": "Shown", "components": [{"type": "Image", "material": {"config": "Icons"}}]},
            {"name": "Hidden", "active": false, "components": [{"type": "RawImage"}]}]}]})");
    auto shared = std::dynamic_pointer_cast<UiMaterial>(world.assets().GetConfig("Icons"));
    auto& image = world.Get<Image>("Icon/Shown");
    ASSERT_NE(image.material(), nullptr);
    EXPECT_NE(image.material(), shared.get()) << "a copy, the shared asset untouched";
    EXPECT_EQ(image.material()->zTest, CompareFunction::Always);
    // The shared material must keep its depth test, or other images using the same config would
    // start drawing on top as well.
    EXPECT_EQ(shared->zTest, CompareFunction::LessEqual);
    auto* raw = world.Find("Icon/Hidden").GetComponent<RawImage>();
    ASSERT_NE(raw->material(), nullptr);
    EXPECT_EQ(raw->material()->zTest, CompareFunction::Always);
}

TEST(Rotate, TurnsAtItsDegreesPerSecondAboutTheWorldAxisOrByEulerAngles) {
    Testing::SceneTestWorld world;
    world.LoadScene("Test", R"({"objects": [
        {"name": "World", "components": [{"type": "Rotate", "amount": [0, 90, 0]}]},
        {"name": "Euler", "components": [{"type": "Rotate", "amount": [0, 0, 45], "eulerAngles": true, "speedFactor": 2}]},
        {"name": "Still", "components": [{"type": "Rotate", "amount": [0, 0.000001, 0]}]}]})");
    // Four steps of 0.25 make one second. World turns 90 degrees about y, which carries +z onto
    // +x, and Euler turns 45 * 2 = 90 degrees about z.
    for (int i = 0; i < 4; ++i) {
        world.Get<Rotate>("World").Step(0.25f);
        world.Get<Rotate>("Euler").Step(0.25f);
        world.Get<Rotate>("Still").Step(0.25f);
    }
    const glm::vec3 forward = world.Find("World").transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    EXPECT_NEAR(world.Find("Euler").transform().localEulerAngles().z, 90.0f, 1e-3f);
    const glm::quat still = world.Find("Still").transform().rotation();
    // The w of a quaternion is 1 when there is no rotation, so the tiny amount has had no visible
    // effect.
    EXPECT_NEAR(still.w, 1.0f, 1e-6f);
}

TEST(TransformRandomizer, FindsObjectsByNameOrTagAndRandomisesWithinTheRanges) {
    Testing::SceneTestWorld world;
    Random::InitState(9);
    // Rock carries the tag Tree but not the name, so it must stay out of a search by name. The
    // scale limits are upside down, 2 to 1, and must still give values between 1 and 2. Both color
    // limits are the same black, which makes the random color predictable.
    world.LoadScene("Test", R"({"objects": [
        {"name": "Tree", "tag": "Prop", "components": [{"type": "MeshRenderer"}]},
        {"name": "Tree", "tag": "Untagged"},
        {"name": "Rock", "tag": "Tree"},
        {"name": "Tool", "components": [{"type": "TransformRandomizer", "search": "SearchByName", "objectsName": "Tree",
            "minScale": [2, 2, 2], "maxScale": [1, 1, 1], "randColor": true, "minColor": [0, 0, 0, 1], "maxColor": [0, 0, 0, 1]}]}]})");
    auto& tool = world.Get<TransformRandomizer>("Tool");
    tool.RandomGenerate(0);
    ASSERT_EQ(tool.objects.size(), 2u) << "by name, not the tag";
    for (SceneObject* object : tool.objects) {
        EXPECT_EQ(object->name(), "Tree");
        const glm::vec3 scale = object->transform().localScale();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(scale[i] >= 1.0f && scale[i] <= 2.0f) << scale[i];
        }
    }
    EXPECT_TRUE(world.log().Contains("2 objects was scaled."));
    // The second Tree has no MeshRenderer, which produces this message.
    EXPECT_TRUE(world.log().Contains("There are no materials on Tree."));
    EXPECT_TRUE(world.log().Contains("2 materials was colored."));
    // The first result is the Tree with the renderer, so its color can be read without a null
    // check.
    EXPECT_FLOAT_EQ(tool.objects[0]->GetComponent<MeshRenderer>()->color().r, 0.0f);

    // The same tool now searches by a tag that no object has. An empty result must end in log
    // messages and not in a failure.
    tool.search = SearchMethod::SearchByTag;
    tool.objectsTag = "Nothing";
    tool.RandomGenerate(1);
    EXPECT_TRUE(world.log().Contains("There are no objects with Tag: Nothing"));
    EXPECT_TRUE(world.log().Contains("There are no search results."));
}

} // namespace
} // namespace Quillon
