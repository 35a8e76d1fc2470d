/*
 * Loads small scenes to check how a resource type written by a designer is read, both as a name or
 * number that works and as a name that must stop the load.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddResourceComponent.h"
#include "game/Features/Resources/ResourceLabel.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon {
namespace {

// The number 1 stands for ResourceType::Key. Negative amounts are kept as written, here -2.
TEST(ResourceDesignerData, APickupsResourceLoadsByTypeNameOrNumber) {
    Testing::SceneTestWorld world;
    world.LoadScene("Pickups", R"({"objects": [
        {"name": "Gems", "components": [{"type": "AddResourceComponent",
                                         "resource": {"resourceType": "Gem", "amount": 3}}]},
        {"name": "Keys", "components": [{"type": "AddResourceComponent",
                                         "resource": {"resourceType": 1, "amount": -2}}]}]})");
    EXPECT_EQ(world.Get<AddResourceComponent>("Gems").resource, (Resource{ResourceType::Gem, 3}));
    EXPECT_EQ(world.Get<AddResourceComponent>("Keys").resource, (Resource{ResourceType::Key, -2}));
}

TEST(ResourceDesignerData, AnUnknownResourceTypeNameFailsTheLoadNamingTheField) {
    Testing::SceneTestWorld world;
    try {
        world.LoadScene("Labels", R"({"objects": [{"name": "Label", "components": [
            {"type": "ResourceLabel", "resourceType": "Diamond"}]}]})");
        // FAIL returns from the test rather than throwing, so the handler below sees only what
        // LoadScene threw.
        FAIL() << "loaded";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // The message must lead a designer to the mistake: the scene's file, the field and the bad
        // value. Only these parts are looked for, so the wording around them is free to change.
        EXPECT_NE(message.find("Labels.json"), std::string::npos) << message;
        EXPECT_NE(message.find("resourceType"), std::string::npos) << message;
        EXPECT_NE(message.find("Diamond"), std::string::npos) << message;
    }
}

} // namespace
} // namespace Quillon
