// SPDX-License-Identifier: MIT
#include "gestures/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Catalogue, translatesExactlyTheNumbersZeroToThirtyFour) {
    const std::pair<int, const char*> known[] = {
        {0, "sgiNoGesture"},     {1, "sgiLeft"},         {4, "sgiDown"},
        {12, "sgiRightDown"},    {21, "sgiScratchout"},  {22, "sgiTriangle"},
        {23, "sgiSquare"},       {24, "sgiCheck"},       {27, "sgiCircle"},
        {28, "sgiDoubleCircle"}, {34, "sgiChevronRight"}};
    for (const auto& [id, name] : known) {
        EXPECT_EQ(gestures::standardIdentifier(id), name) << id;
    }
    for (int id : {-1024, -1, 35, 259, 511, 32767, -32768}) {
        EXPECT_FALSE(gestures::standardIdentifier(id).has_value()) << id;
    }
}

TEST(Catalogue, identifiersAndNumbersRoundTripAndAreDistinct) {
    for (int id = 0; id <= 34; ++id) {
        const auto name = gestures::standardIdentifier(id);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(gestures::standardGestureId(*name), id) << std::string(*name);
    }
    EXPECT_FALSE(gestures::standardGestureId("sgicircle").has_value()) << "case-sensitive";
    EXPECT_FALSE(gestures::standardGestureId("igZoom").has_value());
}

TEST(Catalogue, namesTheFiveInteractiveGestures) {
    EXPECT_EQ(gestures::interactiveName(259), "igZoom");
    EXPECT_EQ(gestures::interactiveName(260), "igPan");
    EXPECT_EQ(gestures::interactiveName(261), "igRotate");
    EXPECT_EQ(gestures::interactiveName(262), "igTwoFingerTap");
    EXPECT_EQ(gestures::interactiveName(263), "igPressAndTap");
    EXPECT_FALSE(gestures::interactiveName(258).has_value());
    EXPECT_FALSE(gestures::interactiveName(264).has_value());
    EXPECT_FALSE(gestures::interactiveName(27).has_value());
}

}  // namespace
