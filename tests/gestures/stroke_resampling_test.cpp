// SPDX-License-Identifier: MIT
// Resampling: evenly spaced points along the drawn path, whatever the input's sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "gestures/detail/stroke_resampling.h"

namespace {

using gestures::detail::resampleStroke;

TEST(ResampleStrokeTest, spacesPointsEvenlyAlongAnUnevenlySampledPath) {
    // An L: 300 pixels right in two uneven steps, then down in 2-pixel steps; a stroke of more
    // points than the resampler keeps takes the streaming path.
    for (const int downSteps : {50, 1000}) {
        SCOPED_TRACE(downSteps);
        const double down = 2.0 * downSteps;
        gestures::Stroke s = {{1000, 500, 0}, {1010, 500, 0}, {1300, 500, 0}};
        for (int i = 1; i <= downSteps; ++i) {
            s.push_back({1300, 500 + 2.0 * i, 0});
        }
        const auto r = resampleStroke(s);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->pathLength, 300 + down, 1e-9);
        const double step = (300 + down) / (gestures::detail::kResampledPoints - 1);
        EXPECT_EQ(r->points.front(), (gestures::Vec2{0, 0}));
        EXPECT_NEAR(r->points.back().x, 300, 1e-9);
        EXPECT_NEAR(r->points.back().y, down, 1e-9);
        for (std::size_t i = 1; i < r->points.size(); ++i) {
            const gestures::Vec2 a = r->points[i - 1];
            const gestures::Vec2 b = r->points[i];
            // Along the path: straight-line gaps equal the step except across the corner.
            const bool acrossCorner = a.x < 300 && b.y > 0;
            if (!acrossCorner) {
                EXPECT_NEAR(gestures::distance(a, b), step, 1e-6) << i;
            } else {
                EXPECT_NEAR((300 - a.x) + b.y, step, 1e-6) << i;
            }
        }
    }
}

// A diagonal that a slow mouse reports one pixel and one axis at a time is nearly as long as the
// line; a stroke sampled two or more pixels apart keeps every point.
TEST(ResampleStrokeTest, measuresAPixelStaircaseAsTheLineItFollows) {
    gestures::Stroke staircase = {{0, 0, 0}};
    for (int i = 0; i < 200; ++i) {
        staircase.push_back({staircase.back().x + 1, staircase.back().y, 0});
        staircase.push_back({staircase.back().x, staircase.back().y + 1, 0});
    }
    const auto r = resampleStroke(staircase);
    ASSERT_TRUE(r);
    const double line = 200 * std::sqrt(2.0);
    EXPECT_GE(r->pathLength, line);
    EXPECT_LE(r->pathLength, 1.06 * line);
}

// A prefix is measured as the resampler measures the whole: cut from a slow mouse's staircase,
// it resamples to the length asked for, not to the staircase's longer pixel path.
TEST(StrokePrefixTest, isAsLongAsAskedWhenResampled) {
    gestures::Stroke staircase = {{0, 0, 0}};
    for (int i = 0; i < 200; ++i) {
        staircase.push_back({staircase.back().x + 1, staircase.back().y, 0});
        staircase.push_back({staircase.back().x, staircase.back().y + 1, 0});
    }
    gestures::Stroke sparse;
    for (int i = 0; i <= 100; ++i) {
        sparse.push_back({3.0 * i, 0, 0});
    }
    for (const gestures::Stroke& s : {staircase, sparse}) {
        const double whole = resampleStroke(s)->pathLength;
        for (const double share : {0.1, 0.37, 0.5, 0.93}) {
            SCOPED_TRACE(share);
            const auto prefix = resampleStroke(gestures::detail::strokePrefix(s, share * whole));
            ASSERT_TRUE(prefix);
            EXPECT_NEAR(prefix->pathLength, share * whole, 1.5);
        }
        EXPECT_EQ(gestures::detail::strokePrefix(s, 2 * whole), s);
    }
}

TEST(ResampleStrokeTest, keepsEveryPointOfAStrokeSampledTwoPixelsApart) {
    // A circle of radius 60 through 189 points, 2 pixels apart.
    gestures::Stroke circle;
    double polygon = 0;
    for (int i = 0; i <= 188; ++i) {
        const double a = 2 * std::numbers::pi * i / 188.0;
        circle.push_back({300 + 60 * std::cos(a), 300 + 60 * std::sin(a), 0});
        if (i > 0) {
            polygon += std::hypot(circle[i].x - circle[i - 1].x, circle[i].y - circle[i - 1].y);
        }
    }
    const auto r = resampleStroke(circle);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->pathLength, polygon, 1e-9);
}

TEST(ResampleStrokeTest, rejectsStrokesWithoutLengthOrWithNonFiniteValues) {
    EXPECT_FALSE(resampleStroke({}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{{1, 1, 0}}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{{1, 1, 0}, {1, 1, 5}, {1, 1, 9}}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{{1, 1, 0}, {std::nan(""), 1, 5}}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{{1, 1, 0}, {std::nan(""), 1, 5}, {90, 1, 9}}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{
        {1, 1, 0}, {1.5, 1, 5}, {1, std::numeric_limits<double>::infinity(), 7}, {90, 1, 9}}));
    EXPECT_FALSE(resampleStroke(gestures::Stroke{{1, 1, 0}, {1e308, -1e308, 5}}));
}

TEST(ResampleStrokeTest, keepsPrecisionNearTheLimitsOfInt) {
    const gestures::Stroke s = {{2147483000, -2147483000, 0}, {2147483600, -2147483000, 1}};
    const auto r = resampleStroke(s);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->pathLength, 600);
    EXPECT_NEAR(r->points[1].x, 600.0 / (gestures::detail::kResampledPoints - 1), 1e-9);
}

}  // namespace
