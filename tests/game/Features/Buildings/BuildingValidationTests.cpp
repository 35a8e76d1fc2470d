/*
 * Checks which messages ValidateAssets gives for building objects in a level file. Each case in
 * the table supplies the JSON of a scene's objects; ValidateLevel writes it into a temporary asset
 * folder, runs the validator there and returns its messages with the folder path cut off. Object
 * and the shared JSON fragments put a scene object together, so a case can leave out just the
 * piece it is about. An empty expected list means the level must pass without any message.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// An asset folder with one level scene holding the case's objects.
std::vector<std::string> ValidateLevel(const std::string& objects) {
    TempDirectory directory;
    std::filesystem::create_directories(directory.path() / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // flushed to disk before the validator reads them.
    std::ofstream(directory.path() / "build.json") << R"({"scenes": ["Level1"]})";
    std::ofstream(directory.path() / "scenes" / "Level1.json") << R"({"objects": [)" + objects + "]}";
    std::vector<std::string> errors = ValidateAssets(directory.path().string());
    // Messages about the scene begin with its full path inside the temporary folder, which the
    // expected texts cannot know, so it is cut down to the bare file name. A message without this
    // prefix stays whole and shows up unaltered in a failed comparison.
    const std::string prefix = (directory.path() / "scenes" / "Level1.json").string() + ": ";
    for (std::string& error : errors) {
        if (error.rfind(prefix, 0) == 0) {
            error = "Level1.json: " + error.substr(prefix.size());
        }
    }
    return errors;
}

const std::string kDamageBox =
    R"({"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "box", "component": "BoxCollider"}})";
// The ref in kDamageBox looks for the id "box", which this child supplies. The case with the parts
// box drops the first 13 characters (the quoted key, colon, space and opening bracket) to append
// the child to a list it has already begun, so changing the start of this string breaks that
// offset.
const std::string kBoxChild =
    R"("children": [{"name": "Box", "id": "box", "components": [{"type": "BoxCollider", "isTrigger": true}]}])";

std::string Object(const std::string& processors, const std::string& components,
                   const std::string& rest = "") {
    // The separating commas come with the optional parts, so empty arguments still give valid
    // JSON: Object("", "") yields one SceneObjectEntity with an empty processor list and no
    // children.
    return R"({"name": "B", "components": [{"type": "SceneObjectEntity", "componentProcessors": [)" +
           processors + "]}" + (components.empty() ? "" : ", " + components) + "]" +
           (rest.empty() ? "" : ", " + rest) + "}";
}

TEST(BuildingValidation, ReportsBuildingsTheSystemsCouldNotReadWithFileAndObject) {
    struct Case {
        const char* what;
        std::string objects;
        std::vector<std::string> errors;
    };
    const std::string building = R"("AddBuildingComponent", "AddHideoutComponent")";
    const std::string health = R"({"type": "AddHealthComponent", "health": 100})";
    const std::vector<Case> cases{
        {"a complete hideout", Object(building, health + ", " + kDamageBox, kBoxChild), {}},
        {"a damage box on a child object",
         Object(building, health,
                R"("children": [{"name": "Box", "id": "box", "components": [
                {"type": "BoxCollider", "isTrigger": true}, )" +
                    kDamageBox + "]}]"),
         {}},
        {"no health",
         Object(building, kDamageBox, kBoxChild),
         {"Level1.json: object \"B\": a building needs an AddHealthComponent (its Health)"}},
        {"no health left",
         Object(building, R"({"type": "AddHealthComponent", "health": 0}, )" + kDamageBox, kBoxChild),
         {"Level1.json: object \"B\": component \"AddHealthComponent\": field \"health\" is 0.000000; it "
          "must be a number above 0"}},
        {"no damage box",
         Object(building, health),
         {"Level1.json: object \"B\": a building needs an AddBuildingDamageBoxComponent (its "
          "BuildingDamageBox)"}},
        {"a damage box without its collider",
         Object(building, health + R"(, {"type": "AddBuildingDamageBoxComponent"})"),
         {"Level1.json: object \"B\": component \"AddBuildingDamageBoxComponent\": field \"boxCollider\" is "
          "not set"}},
        {"a hideout that is no building",
         Object(R"("AddHideoutComponent")", health + ", " + kDamageBox, kBoxChild),
         {"Level1.json: object \"B\": has AddHideoutComponent but is not a building: \"componentProcessors\" "
          "lacks "
          "\"AddBuildingComponent\" (its Building flag and counts)"}},
        {"a gate that is no building",
         Object("", R"({"type": "GateBehaviour"})"),
         {"Level1.json: object \"B\": has GateBehaviour but is not a building: \"componentProcessors\" lacks "
          "\"AddBuildingComponent\" (its Building flag and counts)"}},
        {"a parts box below another binding is that binding's",
         Object("", "",
                R"("children": [{"name": "Inner", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent"]}, )" +
                    health + ", " + kDamageBox + "]}, " + kBoxChild.substr(13)),
         {}},
        {"a sector listing a plain object as a hideout",
         R"({"name": "Sector", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddSectorComponent"]},
              {"type": "AddSectorHideoutsComponent", "hideoutsParent": {"ref": "hideouts"}}],
            "children": [{"name": "Hideouts", "id": "hideouts", "children": [
              {"name": "Shed", "components": [{"type": "SceneObjectEntity"}]}]}]})",
         {"Level1.json: object \"Sector\": component \"AddSectorHideoutsComponent\": "
          "\"Sector/Hideouts/Shed\" is listed "
          "as a hideout but its \"componentProcessors\" lack \"AddBuildingComponent\" or "
          "\"AddHideoutComponent\", so "
          "it can never fall"}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so an extra, missing or reordered message fails the case as
        // well.
        EXPECT_EQ(ValidateLevel(c.objects), c.errors) << c.what;
    }
}

} // namespace
} // namespace Quillon::Testing
