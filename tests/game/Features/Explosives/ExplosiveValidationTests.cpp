/*
 * Writes a small asset tree to a temporary directory, runs ValidateAssets over it and compares the
 * messages reported for its one scene file with an exact list. The scene pairs each incomplete
 * object with a complete one of the same kind, so the list shows both what is reported and what is
 * accepted.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

TEST(ExplosiveValidation, ReportsExplosivesAndDegradablePropsThatLackWhatTheirSystemsRead) {
    TempDirectory root;
    std::filesystem::create_directories(root.path() / "scenes");
    // The build names the scene without folder or extension. Each stream is a temporary that
    // closes at the end of its statement, so the files are fully written before the validator
    // reads them.
    std::ofstream(root.path() / "build.json") << R"({"scenes": ["Level"]})";
    // Dud: an explosive with nothing but its flag; Barrel: complete; Sign: a degradable prop without
    // its buildings; Rubble: complete.
    std::ofstream(root.path() / "scenes" / "Level.json") << R"({"objects": [
        {"name": "Dud", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddExplosiveComponent"]}]},
        {"name": "Barrel", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddExplosiveComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 10},
            {"type": "AddExplosiveForceComponent", "force": 10},
            {"type": "AddExplosiveRadiusComponent", "radius": 2}]},
        {"name": "Props", "children": [
            {"name": "Sign", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddDegradableComponent"]}]},
            {"name": "Rubble", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddDegradableComponent"]},
                {"type": "AddBuildingIdComponent", "buildingGoes": []}]}]}]})";

    std::vector<std::string> found;
    const std::string file = (root.path() / "scenes" / "Level.json").string();
    for (const std::string& error : ValidateAssets(root.path().string())) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. Errors about anything other than the scene file are dropped, and the size
        // plus 2 cuts off the path with its ": ".
        if (error.rfind(file + ": ", 0) == 0) {
            found.push_back(error.substr(file.size() + 2));
        }
    }
    // Comparing whole vectors fixes the order too, and fails if Barrel or Rubble is reported at
    // all.
    EXPECT_EQ(
        found,
        (std::vector<std::string>{
            R"(object "Dud": explosive has no ExplosiveRadius: add an AddExplosiveRadiusComponent (it never bursts))",
            R"(object "Dud": explosive has no ExplosiveForce: add an AddExplosiveForceComponent (its blast throws nothing))",
            R"(object "Dud": explosive has no Health: add an AddHealthComponent (damage never sets it off))",
            R"(object "Dud": explosive is not shootable: field "componentProcessors" lacks "AddShootableComponent" (nothing can set it off))",
            R"(object "Props/Sign": degradable prop has no BuildingId: add an AddBuildingIdComponent listing the buildings it goes with (it never degrades))",
        }));
}

} // namespace
} // namespace Quillon::Testing
