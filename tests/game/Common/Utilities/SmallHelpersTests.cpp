/*
 * Covers four independent helpers: angles to vectors, quadratic curves, opening addresses and
 * granting bundled items. Most checks compare plain results, while the address test replaces a
 * shared opener and must put the former one back.
 */
#include "game/Common/Utilities/BundleItem.h"
#include "game/Common/Utilities/MathUtil.h"
#include "game/Common/Utilities/OpenURL.h"
#include "game/Common/Utilities/Splines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Quillon;

TEST(MathUtil, Vector2FromAngleTurnsCounterClockwiseFromX) {
    struct Case {
        float degrees;
        glm::vec2 expected;
    };
    for (auto [degrees, expected] :
         {Case{0, {1, 0}}, {90, {0, 1}}, {180, {-1, 0}}, {-90, {0, -1}}, {45, {0.70710678f, 0.70710678f}}}) {
        const glm::vec2 v = MathUtil::Vector2FromAngle(degrees);
        // Compared with a tolerance because the sine and cosine of these angles are not exact in
        // floating point, such as the cosine at 90 degrees.
        EXPECT_NEAR(v.x, expected.x, 1e-6f) << degrees;
        EXPECT_NEAR(v.y, expected.y, 1e-6f) << degrees;
    }
}

TEST(Splines, AQuadraticBezierRunsFromTheFirstToTheLastPointPulledByTheMiddleOne) {
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(0.f, 4.f, 2.f, 0.f), 0.f);
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(0.f, 4.f, 2.f, 1.f), 2.f);
    EXPECT_FLOAT_EQ(Splines::QuadraticBezier(0.f, 4.f, 2.f, 0.5f), 2.5f); // (p0 + 2 p1 + p2) / 4
    EXPECT_EQ(Splines::QuadraticBezier(glm::vec2(0, 0), glm::vec2(2, 4), glm::vec2(4, 0), 0.5f),
              glm::vec2(2, 2));
    // At 0.25 the weights are 0.5625, 0.375 and 0.0625, so x is 0.0625 * 4 = 0.25 and z is 0.375 *
    // 8 = 3.
    EXPECT_EQ(Splines::QuadraticBezier(glm::vec3(0), glm::vec3(0, 0, 8), glm::vec3(4, 0, 0), 0.25f),
              glm::vec3(0.25f, 0, 3));
}

TEST(OpenURL, RateUsOpensTheStorePageOfThePackage) {
    std::string opened;
    // The new opener captures a local string by reference, so it must be replaced before the test
    // returns.
    OpenURL::Opener previous = OpenURL::SetOpener([&](const std::string& url) { opened = url; });
    OpenURL::RateUs("com.example.quillon");
    EXPECT_EQ(opened, "market://details?id=com.example.quillon");
    OpenURL::SetOpener(nullptr);
    EXPECT_THROW(OpenURL::Open("https://example.com"), std::logic_error);
    OpenURL::SetOpener(std::move(previous));
}

TEST(BundleItem, GrantsEachItemInOrder) {
    struct Recorder : Item {
        std::string name;
        std::string* log = nullptr;
        void Grant() override { *log += name; }
    };
    std::string log;
    BundleItem bundle;
    for (const char* name : {"coins ", "gems ", "skin "}) {
        auto item = std::make_shared<Recorder>();
        item->name = name;
        item->log = &log;
        bundle.items.emplace_back(item);
    }
    bundle.Grant();
    EXPECT_EQ(log, "coins gems skin ");
    // An empty entry makes Grant throw rather than be skipped.
    bundle.items.emplace_back();
    EXPECT_THROW(bundle.Grant(), std::logic_error);
}
