/*
 * Checks what a building's death does to its looks and to the props tied to it. The scene is built
 * from JSON text, DegradeSystem runs among the variable steps, and each death is a flag set on an
 * entity followed by one frame. Hideouts and defensive structures take a ruined look, turrets do
 * not; a prop waits for the buildings it lists, then is switched off and ruined too.
 */
#include "game/Features/Explosives/DegradeSystem.h"
#include "game/Features/Turrets/CombatWorld.h"
#include "game/Features/Turrets/TurretScenes.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

constexpr Color kRuin{0.1f, 0.1f, 0.1f, 1.0f};

// A building with a ruined look of its own and a renderer on an inactive part.
std::string BuildingObject(const std::string& name, const std::string& kind, float x) {
    // The name is also the id, which lets PropObject refer to a building by name. The ruined
    // colour written here must match kRuin, which Ruined compares with.
    return R"({"name": ")" + name + R"(", "id": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", ")" +
           kind + R"("]},
            {"type": "AddDegradableMaterialComponent", "degradableMaterial": [0.1, 0.1, 0.1]},
            {"type": "MeshRenderer"}],
        "children": [{"name": "Roof", "active": false, "components": [{"type": "MeshRenderer"}]}]})";
}

// A prop tied to `buildings` (ids): it vanishes and takes a ruined look when it degrades.
std::string PropObject(const std::vector<std::string>& buildings) {
    std::string list;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // The separator goes before each entry but the first, and no buildings give an empty list,
        // which one of the cases below relies on.
        list += std::string(i ? ", " : "") + R"({"ref": ")" + buildings[i] +
                R"(", "component": "SceneObjectEntity"})";
    }
    return R"({"name": "Prop", "components": [
            {"type": "SceneObjectEntity",
             "componentProcessors": ["AddDegradableComponent", "AddDegradableObjectComponent"]},
            {"type": "AddBuildingIdComponent", "buildingGoes": [)" +
           list + R"(]},
            {"type": "AddDegradableMaterialComponent", "degradableMaterial": [0.1, 0.1, 0.1]}],
        "children": [{"name": "Sign", "active": false, "components": [{"type": "MeshRenderer"}]}]})";
}

struct DegradeWorld {
    DegradeWorld() {
        combat.variableSteps.Add<DegradeSystem>(combat.contexts);
        combat.Start();
    }
    void Kill(const std::string& building) {
        combat.Entity(building).isDead(true);
        // DegradeSystem is one of the variable steps, so it takes a frame to make it see the
        // death.
        combat.world.RunFrame();
    }
    bool Ruined(const std::string& path) {
        const MeshRenderer& renderer = combat.world.Get<MeshRenderer>(path);
        // Both must hold: the flag alone would not show which colour was applied.
        return renderer.ruined() && renderer.currentColor() == kRuin;
    }
    CombatWorld combat;
};

TEST(Degradation, APropDegradesOnlyOnceEveryBuildingItListsHasDied) {
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::string> deaths;
        int degradesAtDeath; // index into deaths; -1: never
    };
    // With an empty list the turret's death at index 0 changes nothing and the wall's at index 1
    // degrades the prop, which stays degraded when H1 dies at index 2.
    const std::vector<Case> cases{
        {"tied to two hideouts: at the second death", {"H1", "H2"}, {"H1", "H2"}, 1},
        {"an empty list: at the first hideout or structure death, not a turret's",
         {},
         {"Turret", "Wall", "H1"},
         1},
        {"a listed building whose entity is gone never dies", {"H1", "Gone"}, {"H1", "H2", "Wall"}, -1},
    };
    for (const Case& c : cases) {
        DegradeWorld degrade;
        CombatWorld& combat = degrade.combat;
        combat.LoadAndBind(SceneOf(
            {BuildingObject("H1", "AddHideoutComponent", 0), BuildingObject("H2", "AddHideoutComponent", 5),
             BuildingObject("Wall", "AddDefensiveStructureComponent", 10),
             BuildingObject("Turret", "AddTurretComponent", 15),
             BuildingObject("Gone", "AddHideoutComponent", 20), PropObject(c.listed)}));
        // Destroyed after binding, so the building was there when the scene was bound; from then
        // on its death can never be seen.
        combat.world.Get<SceneObjectEntity>("Gone").DestroyEntity();
        for (int i = 0; i < static_cast<int>(c.deaths.size()); ++i) {
            degrade.Kill(c.deaths[i]);
            // Without the test for -1, every index would count as degraded in the case that never
            // degrades.
            const bool degraded = c.degradesAtDeath >= 0 && i >= c.degradesAtDeath;
            EXPECT_EQ(combat.Entity("Prop").isDegraded(), degraded) << c.name << ", after " << c.deaths[i];
            EXPECT_EQ(combat.Object("Prop").activeSelf(), !degraded) << c.name << ", after " << c.deaths[i];
            EXPECT_EQ(degrade.Ruined("Prop/Sign"), degraded) << c.name << ": inactive parts too";
        }
        EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{}) << c.name;
    }
}

TEST(Degradation, ADeadHideoutOrStructureTakesItsRuinedLookOnEveryRendererActiveOrNot) {
    DegradeWorld degrade;
    CombatWorld& combat = degrade.combat;
    combat.LoadAndBind(SceneOf({BuildingObject("H1", "AddHideoutComponent", 0),
                                BuildingObject("Wall", "AddDefensiveStructureComponent", 5),
                                BuildingObject("Turret", "AddTurretComponent", 10)}));
    for (const char* building : {"H1", "Wall", "Turret"}) {
        degrade.Kill(building);
        const bool ruins = std::string(building) != "Turret";
        EXPECT_EQ(degrade.Ruined(building), ruins) << building;
        EXPECT_EQ(degrade.Ruined(std::string(building) + "/Roof"), ruins)
            << building << ": the inactive roof";
    }
    EXPECT_FALSE(degrade.Ruined("Turret"));
}

} // namespace
} // namespace Quillon::Testing
