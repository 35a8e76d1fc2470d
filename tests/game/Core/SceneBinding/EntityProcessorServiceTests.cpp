/*
 * Checks how plain extenders are found by name. The registry collects their types, the installer
 * makes them available through the container, and the service returns the instance for a given
 * name. Duplicate names are treated differently at the two levels: the registry refuses them,
 * while the service lets the later instance win.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/EntityProcessorService.h"
#include "game/Core/SceneBinding/PlainExtenders/AddBaseComponent.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Quillon {
namespace {

TEST(EntityProcessorService, InstallerBindsEveryPlainExtenderTypeUnderItsSimpleName) {
    DiContainer container;
    container.Install<SceneObjectEntityInstaller>();
    EntityProcessorService& service = container.Resolve<EntityProcessorService>();

    const std::vector<PlainExtenderType>& types = EntityProcessorService::AutoProcessorTypes();
    // The exact count makes a lost or added extender type show up, so it has to be updated along
    // with the set of types.
    EXPECT_EQ(types.size(), 32u);
    for (const PlainExtenderType& type : types) {
        ISceneObjectExtender& processor = service.GetProcessorByName(type.name);
        // Applied to a reference, typeid gives the class of the actual object, so this catches a
        // name that leads to the wrong extender.
        EXPECT_EQ(typeid(processor), *type.type) << type.name;
    }
    std::vector<std::string> names = SceneObjectEntity::GetProcessors();
    for (const char* expected : {"AddBaseComponent", "AddPlayerComponent", "AddColliderComponent",
                                 "AddRigidBodyComponent", "AddStageKillCountComponent"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST(EntityProcessorService, UnknownNameFailsWithAMissingKeyErrorNamingIt) {
    EntityProcessorService service({});
    try {
        service.GetProcessorByName("AddMysteryComponent");
        FAIL() << "an unknown name was found";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"AddMysteryComponent\""), std::string::npos)
            << error.what();
    }
}

TEST(EntityProcessorService, LaterExtenderOfTheSameNameReplacesTheEarlierOne) {
    // Both extenders have the same class, so only the address can tell which one was kept.
    AddBaseComponent first;
    AddBaseComponent second;
    EntityProcessorService service({&first, &second});
    EXPECT_EQ(&service.GetProcessorByName("AddBaseComponent"), &second);
}

TEST(PlainExtenderRegistry, RefusesASecondTypeOfTheSameName) {
    PlainExtenderRegistry registry;
    registry.Add<AddBaseComponent>();
    EXPECT_THROW(registry.Add<AddBaseComponent>(), std::logic_error);
    // The refused Add must leave the list as it was.
    EXPECT_EQ(registry.types().size(), 1u);
}

} // namespace
} // namespace Quillon
