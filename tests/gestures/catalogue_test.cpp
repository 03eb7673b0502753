// SPDX-License-Identifier: MIT
#include "gestures/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gestures/standard_gestures.h"

namespace {

// Pins down the tables that tie gesture numbers to identifiers and recorded shape names, and the
// rule that picks an answer among registered gestures. Standard and interactive gestures have
// separate number lookups, and what a lookup does not know comes back as an empty optional, not as
// an error or a default gesture. The tests share no state and can run in any order. The tables are
// checked from both sides: known entries must match, and near misses must give nothing.
TEST(Catalogue, translatesExactlyTheNumbersZeroToThirtyFour) {
    const std::pair<int, const char*> known[] = {
        {0, "sgiNoGesture"},     {1, "sgiLeft"},         {4, "sgiDown"},
        {12, "sgiRightDown"},    {21, "sgiScratchout"},  {22, "sgiTriangle"},
        {23, "sgiSquare"},       {24, "sgiCheck"},       {27, "sgiCircle"},
        {28, "sgiDoubleCircle"}, {34, "sgiChevronRight"}};
    for (const auto& [id, name] : known) {
        EXPECT_EQ(gestures::standardIdentifier(id), name) << id;
    }
    // 35 and -1 sit just outside the range and the last two are the 16-bit limits. 259 is igZoom's
    // number, and its low byte is 3, so a lookup that narrowed the number to a byte would wrongly
    // find a name.
    for (int id : {-1024, -1, 35, 259, 511, 32767, -32768}) {
        EXPECT_FALSE(gestures::standardIdentifier(id).has_value()) << id;
    }
}

TEST(Catalogue, identifiersAndNumbersRoundTripAndAreDistinct) {
    for (int id = 0; id <= 34; ++id) {
        const auto name = gestures::standardIdentifier(id);
        // Stops the test here, since the next line dereferences the name.
        ASSERT_TRUE(name.has_value());
        // This also proves the names distinct: were two numbers to share one, the reverse lookup
        // could return only one of them and the other would fail.
        EXPECT_EQ(gestures::standardGestureId(*name), id) << std::string(*name);
    }
    EXPECT_FALSE(gestures::standardGestureId("sgicircle").has_value()) << "case-sensitive";
    // Interactive names have no place in the standard lookup.
    EXPECT_FALSE(gestures::standardGestureId("igZoom").has_value());
}

TEST(Catalogue, namesTheFiveInteractiveGestures) {
    EXPECT_EQ(gestures::interactiveName(259), "igZoom");
    EXPECT_EQ(gestures::interactiveName(260), "igPan");
    EXPECT_EQ(gestures::interactiveName(261), "igRotate");
    EXPECT_EQ(gestures::interactiveName(262), "igTwoFingerTap");
    EXPECT_EQ(gestures::interactiveName(263), "igPressAndTap");
    // 258 and 264 border the range; 27 is sgiCircle, so a standard number must not leak into this
    // lookup.
    EXPECT_FALSE(gestures::interactiveName(258).has_value());
    EXPECT_FALSE(gestures::interactiveName(264).has_value());
    EXPECT_FALSE(gestures::interactiveName(27).has_value());
}

// What a stroke of a gesture answers among the registered ones: itself, else its family's
// gesture (a double circle's circle, a long L's L), else nothing; never sgiNoGesture.
TEST(StandardGestures, aStrokeAnswersItselfOrItsFamilyAmongTheRegistered) {
    using namespace gestures;
    struct Row {
        GestureId gesture;
        std::vector<GestureId> registered;
        std::optional<GestureId> answer;
    };
    // With both circles registered, the plain one is listed first and the double one still wins:
    // an exact match goes before the family, whatever the order.
    const Row rows[] = {
        {sgiCircle, {sgiSquare, sgiCircle}, sgiCircle},
        {sgiCircle, {sgiSquare}, std::nullopt},
        {sgiDoubleCircle, {sgiCircle}, sgiCircle},
        {sgiDoubleCircle, {sgiCircle, sgiDoubleCircle}, sgiDoubleCircle},
        {sgiDoubleCircle, {sgiSquare}, std::nullopt},
        {sgiUpLeftLong, {sgiUpLeft}, sgiUpLeft},
        {sgiUpLeftLong, {sgiUpRight}, std::nullopt},
        {sgiDownRightLong, {sgiDownRight, sgiDownRightLong}, sgiDownRightLong},
        // A family runs one way: an L is no long L.
        {sgiUpLeft, {sgiUpLeftLong}, std::nullopt},
        {sgiCircle, {sgiDoubleCircle}, std::nullopt},
        {sgiNoGesture, {sgiNoGesture, sgiCircle}, std::nullopt},
        {sgiCheck, {}, std::nullopt},
    };
    for (const Row& row : rows) {
        // The message dereferences the name, so each row's gesture must be a standard one, 0 to
        // 34.
        EXPECT_EQ(answerAmong(row.gesture, row.registered), row.answer)
            << *standardIdentifier(row.gesture) << " among " << row.registered.size();
    }
}

TEST(StandardGestures, theRecordedShapesNameTheirGesture) {
    using namespace gestures;
    EXPECT_EQ(gestureRecordedAs("check"), sgiCheck);
    EXPECT_EQ(gestureRecordedAs("rectangle"), sgiSquare);
    EXPECT_EQ(gestureRecordedAs("circle"), sgiCircle);
    EXPECT_EQ(gestureRecordedAs("triangle"), sgiTriangle);
    EXPECT_EQ(gestureRecordedAs("v"), sgiChevronDown);
    EXPECT_EQ(gestureRecordedAs("caret"), sgiChevronUp);
    EXPECT_EQ(gestureRecordedAs("pigtail"), sgiCurlicue);
    EXPECT_EQ(gestureRecordedAs("l_up_left_long"), sgiUpLeftLong);
    for (const char* shape : {"x", "star", "house", "Check", "", "line"}) {
        EXPECT_FALSE(gestureRecordedAs(shape).has_value()) << shape;
    }
    // No shape is two gestures.
    for (const StandardGesture& g : kStandardGestures) {
        for (const std::string_view shape : g.recordedShapes) {
            // A shape listed under two gestures would fail for one of them, as the lookup returns
            // a single gesture.
            EXPECT_EQ(gestureRecordedAs(shape), g.id) << shape;
        }
    }
}

}  // namespace
