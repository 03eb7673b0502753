// SPDX-License-Identifier: MIT
#include "report/gesture_report.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

#include "tests/report/recording_view.h"

namespace {

// Feeds hand-built gesture events to reportGesture and compares the calls a recording view
// received, including their order. Standard identifiers give three lines and, for some, a colour;
// interactive ones give the colour at their beginning and the lines at their end; the other
// numbers tried give only a message. One helper builds the input, casting a plain int so that
// numbers outside the valid range can be tried too, and another builds the expected calls. The
// fixture fixes the locale, because the angle's text depends on it.
TGestureEventInfo event(int id, int x = 0, int y = 0, double angle = 0,
                        TInteractiveGestureFlags flags = {}) {
    TGestureEventInfo info;
    info.GestureID = static_cast<TGestureID>(id);
    info.Location = {x, y};
    info.Angle = angle;
    info.Flags = flags;
    return info;
}

// Without a colour the result has three calls instead of four, which demands that setColor is not
// called at all, rather than called with some default. The third line is a single space, not an
// empty string.
std::vector<ViewCall> linesThenColor(const QString& first, const QString& second,
                                     std::optional<TColor> color) {
    std::vector<ViewCall> calls = {
        {ViewCall::Line, first}, {ViewCall::Line, second}, {ViewCall::Line, QStringLiteral(" ")}};
    if (color) {
        // The text stays empty because ViewCall's equality compares all its fields, and the
        // recording view leaves it empty for a colour.
        calls.push_back({ViewCall::Color, {}, *color});
    }
    return calls;
}

class GestureReportTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process. The C locale gives the decimal point that
    // the expected texts contain, and TearDown puts the system's locale back so that no test
    // passes its setting on.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    RecordingView view;
};

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// characters GoogleTest accepts there.
struct StandardCase {
    const char* name;
    TGestureEventInfo info;
    std::vector<ViewCall> expected;
};

class StandardGestureReport : public GestureReportTest,
                              public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardGestureReport, writesThreeLinesThenTheColourOfTheIdentifier) {
    reportGesture(GetParam().info, view);
    // Comparing the whole list makes an extra, missing or reordered call fail, not just a wrong
    // text.
    EXPECT_EQ(view.calls, GetParam().expected);
}

const QString kZeroAt12045 = QStringLiteral("x = 120   y = 45   angle = 0");

// The rows cover identifiers with a colour, identifiers that leave it alone, and both ends of the
// range, 0 and 34. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an
// int literal. The last rows pin the number format: a whole angle has no decimals, exponents are
// not padded (1E-5), and a NaN reads NAN.
INSTANTIATE_TEST_SUITE_P(
    , StandardGestureReport,
    ::testing::Values(
        StandardCase{"circle", event(27, 120, 45),
                     linesThenColor("sgiCircle Gesture ID = 27", kZeroAt12045, clGreen)},
        StandardCase{"right", event(2, 120, 45),
                     linesThenColor("sgiRight Gesture ID = 2", kZeroAt12045, clAqua)},
        StandardCase{"left", event(1, 120, 45),
                     linesThenColor("sgiLeft Gesture ID = 1", kZeroAt12045, clLime)},
        StandardCase{"up", event(3, 120, 45),
                     linesThenColor("sgiUp Gesture ID = 3", kZeroAt12045, clFuchsia)},
        StandardCase{"down", event(4, 120, 45),
                     linesThenColor("sgiDown Gesture ID = 4", kZeroAt12045, clRed)},
        StandardCase{"check", event(24, 120, 45),
                     linesThenColor("sgiCheck Gesture ID = 24", kZeroAt12045, clBlack)},
        StandardCase{"square", event(23, 120, 45),
                     linesThenColor("sgiSquare Gesture ID = 23", kZeroAt12045, clWhite)},
        StandardCase{"triangle", event(22, 120, 45),
                     linesThenColor("sgiTriangle Gesture ID = 22", kZeroAt12045, clYellow)},
        StandardCase{"noGestureKeepsColour", event(0, 120, 45),
                     linesThenColor("sgiNoGesture Gesture ID = 0", kZeroAt12045, std::nullopt)},
        StandardCase{"scratchoutKeepsColour", event(21, 1, 2),
                     linesThenColor("sgiScratchout Gesture ID = 21", "x = 1   y = 2   angle = 0",
                                    std::nullopt)},
        StandardCase{"lastIdentifier", event(34, 5, 6),
                     linesThenColor("sgiChevronRight Gesture ID = 34", "x = 5   y = 6   angle = 0",
                                    std::nullopt)},
        StandardCase{"negativeCoordinates", event(27, -3, -2147483647 - 1),
                     linesThenColor("sgiCircle Gesture ID = 27",
                                    "x = -3   y = -2147483648   angle = 0", clGreen)},
        StandardCase{"quarterTurn", event(22, 7, 8, 1.5707963267949),
                     linesThenColor("sgiTriangle Gesture ID = 22",
                                    "x = 7   y = 8   angle = 1.5707963267949", clYellow)},
        StandardCase{
            "smallAngle", event(1, 0, 0, 1E-5),
            linesThenColor("sgiLeft Gesture ID = 1", "x = 0   y = 0   angle = 1E-5", clLime)},
        StandardCase{
            "largeAngle", event(1, 0, 0, 1E+15),
            linesThenColor("sgiLeft Gesture ID = 1", "x = 0   y = 0   angle = 1E+15", clLime)},
        StandardCase{
            "nanAngle", event(1, 0, 0, std::numeric_limits<double>::quiet_NaN()),
            linesThenColor("sgiLeft Gesture ID = 1", "x = 0   y = 0   angle = NAN", clLime)}),
    [](const auto& row) { return std::string(row.param.name); });

// The values tried include -1 and 35, the direct neighbours of the standard range 0 to 34, so a
// limit that is off by one shows up here.
class UntranslatableGesture : public GestureReportTest,
                              public ::testing::WithParamInterface<int> {};

TEST_P(UntranslatableGesture, showsTheMessageAndWritesNothing) {
    reportGesture(event(GetParam(), 10, 10), view);
    const std::vector<ViewCall> expected = {
        {ViewCall::Message, QStringLiteral("Could not translate gesture identifier")}};
    // The message must be the only call, with no line and no colour beside it.
    EXPECT_EQ(view.calls, expected);
}

// 258 and 264 sit just outside the interactive numbers, which never raise the message.
INSTANTIATE_TEST_SUITE_P(, UntranslatableGesture, ::testing::Values(-1, 35, -1024, 511, 258, 264));

TEST_F(GestureReportTest, twoGesturesInARowAddSixLinesInOrderAndKeepTheLastColour) {
    reportGesture(event(2, 1, 1), view);
    reportGesture(event(21, 2, 2), view);
    EXPECT_EQ(view.lines(),
              QStringList({"sgiRight Gesture ID = 2", "x = 1   y = 1   angle = 0", " ",
                           "sgiScratchout Gesture ID = 21", "x = 2   y = 2   angle = 0", " "}));
    // The first gesture records three lines and a colour, the second only three lines. A line as
    // the last of the seven calls therefore shows that the first gesture's colour still stands.
    ASSERT_EQ(view.calls.back().kind, ViewCall::Line) << "scratchout must not change the colour";
}

TEST_F(GestureReportTest, aMessageDoesNotStopTheNextGesture) {
    reportGesture(event(35), view);
    reportGesture(event(27, 120, 45), view);
    std::vector<ViewCall> expected = {
        {ViewCall::Message, QStringLiteral("Could not translate gesture identifier")}};
    const auto circle = linesThenColor("sgiCircle Gesture ID = 27", kZeroAt12045, clGreen);
    // The view is not emptied in between, so the message comes first and the circle's four calls
    // follow it.
    expected.insert(expected.end(), circle.begin(), circle.end());
    EXPECT_EQ(view.calls, expected);
}

TEST_F(GestureReportTest, theAngleUsesTheLocaleDecimalSeparator) {
    // Replaces the C locale chosen in SetUp for this test alone, and TearDown undoes it. With it
    // 0.5 is written as 0,5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    reportGesture(event(27, 1, 2, 0.5), view);
    // Index 1 is the line with position and angle. QStringList's value() gives an empty string
    // when that line is absent, so the check fails without reading out of range.
    EXPECT_EQ(view.lines().value(1), QStringLiteral("x = 1   y = 2   angle = 0,5"));
}

// Interactive gestures: colour when the gesture begins, three lines when it ends.
struct InteractiveCase {
    const char* name;
    int id;
    const char* identifier;
    TColor color;
};

class InteractiveGestureReport : public GestureReportTest,
                                 public ::testing::WithParamInterface<InteractiveCase> {};

// Each event has its own position and angle. The expected line holds 13, 23 and 0.75 from the end
// event, so values kept from the beginning or from an update would fail.
TEST_P(InteractiveGestureReport, coloursAtBeginAndWritesLinesOnceAtEnd) {
    const InteractiveCase& c = GetParam();
    reportGesture(event(c.id, 10, 20, 0, gfBegin), view);
    // Only the colour may be there after the beginning. The check is fatal because the later
    // counts build on it.
    ASSERT_EQ(view.calls, (std::vector<ViewCall>{{ViewCall::Color, {}, c.color}}));
    reportGesture(event(c.id, 11, 21, 0.25), view);
    reportGesture(event(c.id, 12, 22, 0.5), view);
    ASSERT_EQ(view.calls.size(), 1u) << "updates write nothing";
    reportGesture(event(c.id, 13, 23, 0.75, gfEnd), view);
    const std::vector<ViewCall> expected = {
        {ViewCall::Color, {}, c.color},
        {ViewCall::Line,
         QString::fromLatin1(c.identifier) + " Gesture ID = " + QString::number(c.id)},
        {ViewCall::Line, QStringLiteral("x = 13   y = 23   angle = 0.75")},
        {ViewCall::Line, QStringLiteral(" ")}};
    EXPECT_EQ(view.calls, expected);
}

// The order is reversed here: with both flags in one event the lines come before the colour, while
// a gesture spread over several events sets its colour first.
TEST_P(InteractiveGestureReport, aSingleEventWithBothFlagsGetsLinesAndColourAtOnce) {
    const InteractiveCase& c = GetParam();
    reportGesture(event(c.id, 5, 6, 0, gfBegin | gfEnd), view);
    const std::vector<ViewCall> expected = {
        {ViewCall::Line,
         QString::fromLatin1(c.identifier) + " Gesture ID = " + QString::number(c.id)},
        {ViewCall::Line, QStringLiteral("x = 5   y = 6   angle = 0")},
        {ViewCall::Line, QStringLiteral(" ")},
        {ViewCall::Color, {}, c.color}};
    EXPECT_EQ(view.calls, expected);
}

// Both parameterised tests above run for each row, so five rows make ten tests.
INSTANTIATE_TEST_SUITE_P(
    , InteractiveGestureReport,
    ::testing::Values(InteractiveCase{"zoom", 259, "igZoom", clBlue},
                      InteractiveCase{"pan", 260, "igPan", clSilver},
                      InteractiveCase{"rotate", 261, "igRotate", clGray},
                      InteractiveCase{"twoFingerTap", 262, "igTwoFingerTap", clMaroon},
                      InteractiveCase{"pressAndTap", 263, "igPressAndTap", clOlive}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GestureReportTest, aRotationWritesItsTotalAngleWhenItEnds) {
    reportGesture(event(261, 100, 100, 0, gfBegin), view);
    // The beginning carries angle 0, so the negative value in the line can only come from the end
    // event. It also pins the sign and all fifteen digits of the text.
    reportGesture(event(261, 100, 100, -0.785398163397448, gfEnd), view);
    EXPECT_EQ(view.lines().value(1),
              QStringLiteral("x = 100   y = 100   angle = -0.785398163397448"));
}

}  // namespace
