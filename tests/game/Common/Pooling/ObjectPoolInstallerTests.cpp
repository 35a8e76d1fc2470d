/*
 * Checks that ObjectPoolInstaller binds the pool services over a root object taken from the scene,
 * and that DespawnAfer returns a pooled instance after its delay. Install loads a small scene with
 * the installer and a root, then runs the installer on the container. The tests resolve the
 * services from there and create instances from templates that they add themselves.
 */
#include "game/Common/Pooling/DespawnAfer.h"
#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Pooling/ObjectPoolInstaller.h"
#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Common/Pooling/WorldUIPoolService.h"
#include "game/Common/Utilities/ComponentCache.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/TypeInfo.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

class ObjectPoolInstallerTest : public ::testing::Test {
protected:
    // The fields are pasted directly after the component's type, so the argument must be empty or
    // start with a comma. The id "root" is what a "ref" to the pool root resolves to.
    void Install(const char* installerFields) {
        world.LoadScene("Core", std::string(R"({"objects": [
            {"name": "Installer", "components": [{"type": "ObjectPoolInstaller")") +
                                    installerFields + R"(}]},
            {"name": "PoolRoot", "id": "root"}]})");
        container.Install(world.Get<ObjectPoolInstaller>("Installer"));
    }

    // Declared before the world and so destroyed after it, which keeps the bindings alive while
    // the scene's objects are torn down.
    DiContainer container;
    Testing::SceneTestWorld world;
};

TEST(PoolingTypes, LoadFromScenesAndTemplatesByName) {
    for (const TypeInfo* type : {TypeOf<ObjectPoolInstaller>(), TypeOf<DespawnAfer>()}) {
        // Scenes and templates name these types and fields in JSON text, so a rename in the code
        // would break loading without any compile error.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->canCreate()) << type->name();
    }
    EXPECT_NE(TypeOf<DespawnAfer>()->FindField("delay"), nullptr);
    EXPECT_NE(TypeOf<ObjectPoolInstaller>()->FindField("objectPoolRoot"), nullptr);
}

TEST_F(ObjectPoolInstallerTest, BindsThePoolServiceOverTheSceneRoot) {
    Install(R"(, "objectPoolRoot": {"ref": "root"})");
    world.AddTemplate("Hit", R"({"name": "Hit"})");

    SceneObject& hit = container.Resolve<IObjectPoolService>().Create(world.assets().GetTemplate("Hit"));
    // The instance sits two levels below the root: first the pool object named after the template,
    // then PoolRoot itself.
    ASSERT_NE(hit.transform().parent(), nullptr);
    EXPECT_EQ(hit.transform().parent()->sceneObject().name(), "Hit Pool");
    EXPECT_EQ(hit.transform().parent()->parent(), &world.Find("PoolRoot").transform());
}

TEST_F(ObjectPoolInstallerTest, ConsumersGetTheManagerAndTheWorldUIPoolHasItsOwnId) {
    container.Bind<ComponentCache>().AsSingle();
    container.BindInstance(world.scenes());
    Install(R"(, "objectPoolRoot": {"ref": "root"})");
    // The pointer form of dynamic_cast gives null for another type, so these checks tell which
    // class stands behind each binding. The same interface is bound twice and told apart by the
    // id.
    EXPECT_NE(dynamic_cast<ObjectPoolManager*>(&container.Resolve<IObjectPoolService>()), nullptr);
    EXPECT_NE(dynamic_cast<WorldUIPoolService*>(&container.Resolve<IObjectPoolService>("WorldUI")), nullptr);
}

TEST_F(ObjectPoolInstallerTest, InstallerWithoutRootSaysWhichFieldIsMissing) {
    try {
        Install("");
        FAIL() << "installed without a root";
    } catch (const std::runtime_error& error) {
        // The message has to name the object, the component and the field, so that the missing
        // reference can be found in the scene.
        EXPECT_NE(std::string(error.what())
                      .find("object \"Installer\": ObjectPoolInstaller: field \"objectPoolRoot\""),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ObjectPoolInstallerTest, DespawnAferSendsTheInstanceBackAfterItsDelayEachTimeItIsHandedOut) {
    Install(R"(, "objectPoolRoot": {"ref": "root"})");
    world.AddTemplate("Hit", R"({"name": "Hit", "components": [{"type": "DespawnAfer", "delay": 0.5}]})");
    IObjectPoolService& pools = container.Resolve<IObjectPoolService>();

    SceneObject& hit = pools.Create(world.assets().GetTemplate("Hit"));
    // The delay is 0.5, so the instance is still active at 0.4 seconds and parked by 0.6.
    world.RunFor(0.4);
    EXPECT_TRUE(hit.activeSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(hit.activeSelf()) << "parked after half a second";

    // Taken out again just before the old countdown would have ended: a fresh countdown runs.
    world.RunFor(0.3);
    SceneObject& again = pools.Create(world.assets().GetTemplate("Hit"));
    ASSERT_EQ(&again, &hit);
    // The instance was taken out at about 0.9 seconds, so this is 1.3 and the new countdown ends
    // at 1.4. A countdown begun when it was parked would have ended near 1.0 and hidden it too
    // early.
    world.RunFor(0.4);
    EXPECT_TRUE(again.activeSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(again.activeSelf());
}

TEST_F(ObjectPoolInstallerTest, DespawnAferFollowsTheScaledClock) {
    Install(R"(, "objectPoolRoot": {"ref": "root"})");
    world.AddTemplate("Hit", R"({"name": "Hit", "components": [{"type": "DespawnAfer", "delay": 0.5}]})");
    SceneObject& hit = container.Resolve<IObjectPoolService>().Create(world.assets().GetTemplate("Hit"));

    // RunFor counts unscaled seconds: 0.8 at half speed is 0.4 of game time, and 1.1 in total is
    // 0.55, just past the delay of 0.5.
    world.app().timeScale(0.5f);
    world.RunFor(0.8);
    EXPECT_TRUE(hit.activeSelf()) << "0.4 s of game time";
    world.RunFor(0.3);
    EXPECT_FALSE(hit.activeSelf());
}

} // namespace
} // namespace Quillon
