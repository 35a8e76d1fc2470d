/*
 * Runs the asset validator over pickups in two ways. The first test writes a small asset tree with
 * deliberate mistakes into a temporary directory and compares the problems reported for the scene
 * and for the tuning file with exact lists. The second runs the validator over the shipped assets
 * and expects no problem that speaks of pickups or their tuning.
 */
#include "game/Features/Collectibles/CollectibleConfig.h"
#include "game/Features/Collectibles/CollectibleValidation.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Quillon::Testing {
namespace {

TEST(PickupValidation, ReportsWhatAPickupLacksAndTuningAndTemplatesThatCannotWork) {
    TempDirectory root;
    for (const char* folder : {"templates", "config", "scenes"}) {
        std::filesystem::create_directories(root.path() / folder);
    }
    // Each stream here is a temporary that closes its file at the end of the statement, so the
    // contents are complete on disk before the validator reads them.
    std::ofstream(root.path() / "build.json") << R"({"scenes": ["Level"]})";
    // Bare: nothing but the flag; Hidden: its trigger only on the enemies' layer and a negative
    // duration; Solid: a collider that is no trigger; Complete: nothing to report.
    std::ofstream(root.path() / "scenes" / "Level.json") << R"({"objects": [
        {"name": "Bare", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddCollectibleComponent"]}]},
        {"name": "Hidden", "layer": 9, "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddCollectibleComponent"]},
            {"type": "AddResourceComponent", "resource": {"resourceType": "Coin", "amount": 1}},
            {"type": "SphereCollider", "isTrigger": true},
            {"type": "PickupAnimationView", "duration": -1}]},
        {"name": "Solid", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddCollectibleComponent"]},
            {"type": "AddResourceComponent", "resource": {"resourceType": "Coin", "amount": 1}},
            {"type": "PickupAnimationView", "duration": 1}],
         "children": [{"name": "Body", "components": [{"type": "SphereCollider"}]}]},
        {"name": "Complete", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddCollectibleComponent"]},
            {"type": "AddResourceComponent", "resource": {"resourceType": "Coin", "amount": 1}},
            {"type": "PickupAnimationView", "duration": 1}],
         "children": [{"name": "Trigger", "layer": 2, "components": [{"type": "SphereCollider", "isTrigger": true}]}]}
    ]})";
    // The gem template gives coins; the key template is missing.
    std::ofstream(root.path() / "templates" / "CoinPickup.json") << R"({"name": "CoinPickup", "components": [
        {"type": "AddResourceComponent", "resource": {"resourceType": "Coin", "amount": 5}}]})";
    // A template that exists but gives the wrong resource must be told from one that is absent, so
    // the two mistakes have different messages in the second list below.
    std::ofstream(root.path() / "templates" / "GemPickup.json") << R"({"name": "GemPickup", "components": [
        {"type": "AddResourceComponent", "resource": {"resourceType": "Coin", "amount": 5}}]})";
    // Zero is the largest whole number the rule refuses, as the interval must be above 0.
    std::ofstream(root.path() / "config" / "CollectibleConfig.json")
        << R"({"type": "CollectibleConfig", "numLevelsForKeys": 0})";

    // One run covers the whole tree; the problems are then picked by file path, so the scene and
    // the tuning can be checked apart.
    const std::vector<std::string> errors = ValidateAssets(root.path().string());
    // Vectors compare element by element, so the order of the messages matters as well as their
    // text. Hidden does have a trigger and therefore gets the message about layers instead of the
    // one about a missing trigger. Solid's collider sits on a child but is no trigger. Complete
    // adds no line although its trigger is on a child too, which shows that children are searched.
    EXPECT_EQ(
        ProblemsIn(errors, (root.path() / "scenes" / "Level.json").string()),
        (std::vector<std::string>{
            R"(object "Bare": pickup has no Resource: add an AddResourceComponent (collecting it adds nothing))",
            R"(object "Bare": pickup has no PickupAnimationView (a collected pickup would stay in place))",
            R"(object "Bare": pickup has no trigger collider: it can never be collected)",
            R"(object "Hidden": PickupAnimationView: field "duration" is -1; it must be a number of seconds, 0 or more)",
            R"(object "Hidden": pickup's trigger colliders are all on layers the helicopter and the player never meet (Enemy, Route, EnemyHit): it can never be collected)",
            R"(object "Solid": pickup has no trigger collider: it can never be collected)",
        }));
    // The order counts here as well: the tuning value first, then Gem before Key. CoinPickup gives
    // the resource it should and adds no line.
    EXPECT_EQ(
        ProblemsIn(errors, (root.path() / "config" / "CollectibleConfig.json").string()),
        (std::vector<std::string>{
            R"(field "numLevelsForKeys" is 0; it must be above 0 (no level would offer key pickups))",
            R"(the pickup template "GemPickup" does not give a Gem on its own object (AddResourceComponent))",
            R"(the pickup template "KeyPickup" does not exist)",
        }));
}

TEST(PickupValidation, TheShippedPickupsTemplatesAndTuningPass) {
    // The two literals are joined at compile time, so the macro must itself expand to a string
    // literal.
    const std::string assets = QUILLON_SOURCE_DIR "/assets";
    std::vector<std::string> pickupErrors;
    for (const std::string& error : ValidateAssets(assets)) {
        // Both spellings are needed because the search is case-sensitive: messages say "pickup",
        // while template and component names contain "Pickup". Errors of other features are
        // dropped and cannot fail this test.
        if (error.find("pickup") != std::string::npos || error.find("Pickup") != std::string::npos ||
            error.find("CollectibleConfig") != std::string::npos) {
            pickupErrors.push_back(error);
        }
    }
    // Comparing with an empty vector, instead of testing for emptiness, makes a failure print the
    // offending messages.
    EXPECT_EQ(pickupErrors, std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
