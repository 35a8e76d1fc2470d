/*
 * Checks how a transform derives world values from its parents and what happens when the tree is
 * changed. The tests share a fixture that builds a moved, turned and scaled parent with one child,
 * so a wrong order of scale, rotation and translation shows up in the numbers. Tests then
 * reparent, reorder, turn or move these objects and compare the results.
 */
#include "TestBehaviours.h"
#include "platform/reflect/Euler.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Quillon::SceneTests {
namespace {

// Compared per axis with a small tolerance, since rotations built from degrees leave rounding
// errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    void SetUp() override {
        world.EmptyScene();
        parent = &SceneObject::Create("Parent").transform();
        child = &SceneObject::Create("Child", parent).transform();
        // With these values the child's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0,
        // 0) and moved to (12, 0, 0).
        parent->localPosition({10, 0, 0});
        parent->localRotation(QuatFromEulerDegrees({0, 90, 0}));
        parent->localScale({2, 2, 2});
        child->localPosition({0, 0, 1});
    }
    Testing::SceneLoop world;
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(Transforms, WorldValuesComeFromTheParentChain) {
    // The parent faces +X and doubles sizes: one unit forward of it is two units along +X.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
    // A direction is only turned and keeps its length, while the vector below is scaled as well
    // and comes out twice as long.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});

    // Setting a world position solves backwards for the local one: minus the parent's position it
    // is (0, 0, 4), turned back (-4, 0, 0), and halved by the scale (-2, 0, 0).
    child->position({10, 0, 4});
    ExpectNear(child->localPosition(), {-2, 0, 0});
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& other = SceneObject::Create("Other").transform();
    child->SetParent(&other, true);
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    EXPECT_EQ(other.childCount(), 1);
    EXPECT_EQ(parent->childCount(), 0);

    // Under the untransformed Other the local position had become (12, 0, 0). Passing false keeps
    // those numbers under the new parent, so the child moves in the world.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {12, 0, 0});
    // The child is below the parent again, so this would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST_F(Transforms, ChildrenKeepTheirOrder) {
    SceneObject::Create("Second", parent);
    SceneObject::Create("Third", parent);
    EXPECT_EQ(parent->GetChild(2)->sceneObject().name(), "Third");
    // Moving Third to the front shifts the others back by one: Child, Second, Third becomes Third,
    // Child, Second.
    parent->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0)->sceneObject().name(), "Third");
    EXPECT_EQ(parent->GetChild(1)->sceneObject().name(), "Child");
    EXPECT_EQ(parent->Find("Second")->GetSiblingIndex(), 2);
    EXPECT_THROW(parent->GetChild(3), std::out_of_range);
}

TEST_F(Transforms, LookAtTurnsForwardTowardTheTarget) {
    Transform& eye = SceneObject::Create("Eye").transform();
    eye.position({0, 0, 0});
    eye.LookAt(glm::vec3(0, 5, 5));
    ExpectNear(eye.forward(), glm::normalize(glm::vec3(0, 1, 1)));
    EXPECT_GT(eye.up().y, 0);
    // A right axis still on +X shows that the eye tilted up without rolling.
    ExpectNear(eye.right(), {1, 0, 0});
}

TEST_F(Transforms, ChangesAreFlaggedDownTheTree) {
    // Cleared first, because building the fixture has already moved things; the flag seen below
    // must come from the parent's move.
    child->hasChanged(false);
    parent->localPosition({0, 1, 0});
    EXPECT_TRUE(child->hasChanged());
}

} // namespace
} // namespace Quillon::SceneTests
