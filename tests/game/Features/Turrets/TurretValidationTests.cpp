/*
 * Writes a small asset tree with deliberately incomplete turrets and bad tuning into a temporary
 * directory, runs ValidateAssets over it once and compares the problems file by file. The files
 * have to be complete on disk before that call. The comparisons take in the full text and the
 * order of the messages, so a change to the wording or to the order of the checks shows up here.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillon::Testing {
namespace {

// Complete is the counterexample: it sits in the same scene as the faulty turrets and must not
// appear in the expected list. Its detection component is on the Cannon child and not on the
// turret object, so the check must also accept one found further down the turret's hierarchy.
TEST(TurretValidation, ReportsWhatATurretLacksAndTuningThatCannotWork) {
    TempDirectory root;
    // The directories have to exist first, since an output stream creates a file but not the
    // folders above it.
    std::filesystem::create_directories(root.path() / "templates");
    std::filesystem::create_directories(root.path() / "config");
    std::filesystem::create_directories(root.path() / "scenes");
    // Names the scene file written next. Each stream here is a temporary that closes at the end of
    // its statement, so the contents are flushed before the validator reads them.
    std::ofstream(root.path() / "build.json") << R"({"scenes": ["Level"]})";
    // Blind: no detection sphere; Unaimed: a sphere without its collider and no cannon; Loose: no
    // capacity and not a building; Complete: nothing to report.
    std::ofstream(root.path() / "scenes" / "Level.json") << R"({"objects": [
        {"name": "Board", "children": [
            {"name": "Blind", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddTurretComponent"]},
                {"type": "AddBuildingEnemyCapacityComponent", "enemyCapacity": 2},
                {"type": "AddHealthComponent", "health": 50},
                {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "blindBox", "component": "BoxCollider"}},
                {"type": "AddTurretCannonComponent", "cannon": {"ref": "blindCannon"}}],
             "children": [{"name": "Cannon", "id": "blindCannon"}, {"name": "Box", "id": "blindBox", "components": [{"type": "BoxCollider", "isTrigger": true}]}]},
            {"name": "Unaimed", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddTurretComponent"]},
                {"type": "AddBuildingEnemyCapacityComponent", "enemyCapacity": 2},
                {"type": "AddHealthComponent", "health": 50},
                {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "unaimedBox", "component": "BoxCollider"}},
                {"type": "AddDetectionSphereComponent"}],
             "children": [{"name": "Box", "id": "unaimedBox", "components": [{"type": "BoxCollider", "isTrigger": true}]}]},
            {"name": "Complete", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddTurretComponent"]},
                {"type": "AddBuildingEnemyCapacityComponent", "enemyCapacity": 2},
                {"type": "AddHealthComponent", "health": 50},
                {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": "completeBox", "component": "BoxCollider"}},
                {"type": "AddTurretCannonComponent", "cannon": {"ref": "completeCannon"}}],
             "children": [
                {"name": "Box", "id": "completeBox", "components": [{"type": "BoxCollider", "isTrigger": true}]},
                {"name": "Sphere", "id": "sphere", "components": [{"type": "SphereCollider", "radius": 5}]},
                {"name": "Cannon", "id": "completeCannon", "components": [
                    {"type": "AddDetectionSphereComponent", "sphereCollider": {"ref": "sphere", "component": "SphereCollider"}}]}]}
        ]}]})";
    // A template instead of a scene object, so the turret checks are exercised on both kinds of
    // file. It has a sphere with its collider and a cannon reference, which leaves just the
    // capacity and the building processor to report.
    std::ofstream(root.path() / "templates" / "Loose.json") << R"({"name": "Loose", "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddTurretComponent"]},
        {"type": "AddDetectionSphereComponent", "sphereCollider": {"ref": "looseSphere", "component": "SphereCollider"}},
        {"type": "AddTurretCannonComponent", "cannon": {"ref": "looseSphere"}}],
        "children": [{"name": "Sphere", "id": "looseSphere", "components": [{"type": "SphereCollider"}]}]})";
    // Zero is the boundary that `shootInterval` must refuse, while `bulletRadius` would accept
    // zero and needs a negative number to fail. The tuning fields left out here must not produce
    // problems of their own.
    std::ofstream(root.path() / "config" / "TurretConfig.json")
        << R"({"type": "TurretConfig", "shootInterval": 0, "bulletRadius": -0.5})";

    const std::vector<std::string> errors = ValidateAssets(root.path().string());
    // Blind and Unaimed both end up without a DetectionSphere, but for different reasons, and the
    // messages must tell them apart: the component is absent in one and its `sphereCollider` field
    // is unset in the other. Unaimed yields two problems, so the first one found on a turret must
    // not end the search.
    EXPECT_EQ(
        ProblemsIn(errors, (root.path() / "scenes" / "Level.json").string()),
        (std::vector<std::string>{
            R"(object "Board/Blind": turret has no DetectionSphere: add an AddDetectionSphereComponent (the turret systems skip a turret without one))",
            R"(object "Board/Unaimed": turret has no DetectionSphere: AddDetectionSphereComponent: field "sphereCollider" is not set (the turret systems skip a turret without one))",
            R"(object "Board/Unaimed": turret has no cannon: add an AddTurretCannonComponent (it can neither aim nor fire))",
        }));
    // The object path is just "Loose", because the template's root has no parent, unlike the
    // "Board/" paths of the scene.
    EXPECT_EQ(
        ProblemsIn(errors, (root.path() / "templates" / "Loose.json").string()),
        (std::vector<std::string>{
            R"(object "Loose": turret has no BuildingEnemyCapacity: add an AddBuildingEnemyCapacityComponent (it lures no enemy))",
            R"(object "Loose": turret is not a building: field "componentProcessors" lacks "AddBuildingComponent" (enemies can neither be lured to it nor attack it))",
        }));
    EXPECT_EQ(ProblemsIn(errors, (root.path() / "config" / "TurretConfig.json").string()),
              (std::vector<std::string>{
                  R"(field "shootInterval" is 0; it must be above 0 (a turret would fire on every step))",
                  R"(field "bulletRadius" is -0.5; it must be 0 or more)",
              }));
}

} // namespace
} // namespace Quillon::Testing
