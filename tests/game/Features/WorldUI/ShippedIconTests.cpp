/*
 * Runs one small world with two buildings through the icon overlay, letting simulated time pass
 * after each change before reading the icon objects. The checks share that world, so each one
 * starts from the game state and health left by the steps before it.
 */
#include "IconWorld.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using Testing::IconWorld;

TEST(ShippedIcons, TheCoreOverlayMakesAnImageIconPerHideoutAndASliderIconPerStructure) {
    IconWorld icons({{"Home", {0, 0, 10}, false}, {"Wall", {-100, 0, 10}, true}}, 1, true);
    EXPECT_EQ(icons.world.Get<Canvas>("Icons").sortingOrder(), 5);
    icons.Enter(GameState::Gameplay);
    icons.world.RunFor(0.4);

    BuildingIcon& home = icons.IconOf("Home");
    EXPECT_FALSE(home.isSlider());
    EXPECT_FLOAT_EQ(home.dangerIconOffset(), 22.0f);
    EXPECT_EQ(icons.IconPosition("Home"), glm::vec2(640, 460));
    EXPECT_FALSE(IconWorld::Shown(home.dangerIcon));
    EXPECT_FALSE(IconWorld::Shown(home.deadIcon));
    EXPECT_TRUE(IconWorld::Shown(home.outlineIcon));

    // With 25 health left the fill is expected to be 0.25, which puts full health at 100 here.
    icons.Entity("Home").ReplaceHealth(25.0f);
    icons.world.RunFor(0.4);
    const Image& house = *icons.world.Find("Icons/Hideouts")
                              .transform()
                              .GetChild(0)
                              ->Find("Foreground/House")
                              ->sceneObject()
                              .GetComponent<Image>();
    EXPECT_FLOAT_EQ(house.fillAmount(), 0.25f) << "the house fills to the health left";

    BuildingIcon& wall = icons.IconOf("Wall");
    ASSERT_TRUE(wall.isSlider());
    EXPECT_EQ(icons.IconPosition("Wall"), glm::vec2(22, 360));
    // At 50 health the danger marker takes the slider's place, so one is shown while the other's
    // object is inactive.
    icons.Entity("Wall").ReplaceHealth(50.0f);
    icons.world.RunFor(0.4);
    ASSERT_TRUE(IconWorld::Shown(wall.dangerIcon));
    EXPECT_FALSE(wall.slider->sceneObject().activeSelf());
    // One sample cannot show movement, so the scale is kept and compared again after a further 0.1
    // of simulated time.
    const float scale = wall.dangerIcon->transform().localScale().x;
    icons.world.RunFor(0.1);
    EXPECT_NE(wall.dangerIcon->transform().localScale().x, scale) << "the danger marker pulses";
}

} // namespace
} // namespace Quillon
