// SPDX-License-Identifier: MIT
// How the recogniser weighs its classifiers' answers, on a model whose classifiers give a fixed
// answer: which stroke is asked of which classifier, and how sure each must be.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gestures/detail/stroke_judgement.h"
#include "gestures/main_window_gestures.h"
#include "tests/gestures/fixed_answer_network.h"
#include "tests/gestures/synthetic_strokes.h"

namespace {

using gestures::GestureId;
using gestures::detail::RecogniserModel;

using gestures::testing::fixedAnswer;

// A model that takes a stroke as closed when its ends are within a tenth of its outline, and as
// nearly closed within three tenths, with no networks yet.
RecogniserModel modelWithClosureLimits() {
    RecogniserModel model;
    model.maxClosedGap = 0.1;
    model.maxNearlyClosedGap = 0.3;
    return model;
}

struct NearlyClosedCase {
    std::string name;
    double sweepDegrees;  // of a circular arc: 360 closes, less leaves a gap
    double tail;          // a straight run on out of the arc, in radii (a question mark's tail)
    double closedCircleP;
    std::optional<GestureId> expected;
};

void PrintTo(const NearlyClosedCase& c, std::ostream* os) {
    *os << c.name;
}

class NearlyClosedTest : public ::testing::TestWithParam<NearlyClosedCase> {};

// The closed classifier says circle, the open one says no gesture. A stroke that closes takes
// the closed classifier's word at the usual minimum; one that only nearly closes needs it sure,
// and must leave little of its path out of the outline; one whose ends stay further apart is
// never asked of it.
TEST_P(NearlyClosedTest, asksTheClosedClassifierAsFarAsTheStrokeCloses) {
    const NearlyClosedCase& c = GetParam();
    RecogniserModel model = modelWithClosureLimits();
    model.minNearlyClosedProbability = 0.9;
    model.everyGesture.closed =
        fixedAnswer<gestures::detail::kClosedInputCount>(gestures::sgiCircle, c.closedCircleP);
    model.everyGesture.open =
        fixedAnswer<gestures::detail::kOpenInputCount>(gestures::sgiCheck, 0.01);
    gestures::Stroke arc = testing_strokes::arcStroke(300, 300, 90, -90, c.sweepDegrees, 60);
    const gestures::StrokePoint end = arc.back();
    const double out = (c.sweepDegrees - 90) * std::numbers::pi / 180;
    for (int i = 1; i <= 10; ++i) {
        const double d = 90 * c.tail * i / 10;
        arc.push_back({end.x + d * std::cos(out), end.y + d * std::sin(out), end.t + 10.0 * i});
    }
    const auto j = gestures::detail::judgeStroke(arc, gestures::kMainWindowGestures, model);
    EXPECT_EQ(j.answer, c.expected);
}

// An arc of 290 degrees leaves a gap of about a fifth of its path; one of 200 degrees, over half.
INSTANTIATE_TEST_SUITE_P(
    Gaps, NearlyClosedTest,
    ::testing::Values(NearlyClosedCase{"closed_fairly_sure", 360, 0, 0.7, gestures::sgiCircle},
                      NearlyClosedCase{"nearly_closed_sure", 290, 0, 0.95, gestures::sgiCircle},
                      NearlyClosedCase{"nearly_closed_fairly_sure", 290, 0, 0.7, std::nullopt},
                      NearlyClosedCase{"far_open_sure", 200, 0, 0.99, std::nullopt},
                      NearlyClosedCase{"nearly_closed_with_a_tail_sure", 290, 1.2, 0.99,
                                       std::nullopt}),
    [](const auto& row) { return row.param.name; });

// Registering fewer gestures only takes answers away: a reading that wins with a gesture that is
// not registered gives nothing, rather than handing the stroke to another reading.
TEST(RegistrationTest, aWinningGestureThatIsNotRegisteredGivesNothing) {
    RecogniserModel model = modelWithClosureLimits();
    model.everyGesture.closed =
        fixedAnswer<gestures::detail::kClosedInputCount>(gestures::sgiCircle, 0.95);
    model.everyGesture.open =
        fixedAnswer<gestures::detail::kOpenInputCount>(gestures::sgiCheck, 0.95);
    const gestures::Stroke nearlyClosed = testing_strokes::arcStroke(300, 300, 90, -90, 290, 60);
    gestures::Stroke line;
    for (int i = 0; i <= 40; ++i) {
        line.push_back({100.0 + 5 * i, 200, 10.0 * i});
    }
    struct Row {
        const char* name;
        const gestures::Stroke& stroke;
        GestureId winner;  // with every gesture registered
        GestureId other;   // what another reading would give
    };
    for (const Row& row :
         {Row{"nearly closed", nearlyClosed, gestures::sgiCircle, gestures::sgiCheck},
          Row{"line", line, gestures::sgiCheck, gestures::sgiRight}}) {
        SCOPED_TRACE(row.name);
        const GestureId both[] = {row.winner, row.other};
        const GestureId otherOnly[] = {row.other};
        EXPECT_EQ(gestures::detail::judgeStroke(row.stroke, both, model).answer, row.winner);
        EXPECT_EQ(gestures::detail::judgeStroke(row.stroke, otherOnly, model).answer, std::nullopt);
    }
}

// The model's two sets of networks, each answering a gesture of its own for an open stroke: the
// main window's judge the strokes while only its gestures are registered, and the networks of
// every gesture as soon as one more is; a model learnt with one set alone judges with that one.
TEST(RegistrationTest, theMainWindowsNetworksJudgeWhileOnlyItsGesturesAreRegistered) {
    RecogniserModel both = modelWithClosureLimits();
    both.everyGesture.open =
        fixedAnswer<gestures::detail::kOpenInputCount>(gestures::sgiChevronDown, 0.95);
    both.mainWindow.open = fixedAnswer<gestures::detail::kOpenInputCount>(gestures::sgiCheck, 0.95);
    RecogniserModel everyGestureOnly = both;
    everyGestureOnly.mainWindow = {};
    RecogniserModel mainWindowOnly = both;
    mainWindowOnly.everyGesture = {};
    // A v: open, no line, no closed outline.
    const gestures::Stroke v = testing_strokes::polylineStroke({100, 100, 150, 200, 200, 100}, 10);

    std::vector<GestureId> eightAndChevron(gestures::kMainWindowGestures.begin(),
                                           gestures::kMainWindowGestures.end());
    eightAndChevron.push_back(gestures::sgiChevronDown);
    const GestureId checkOnly[] = {gestures::sgiCheck};
    const GestureId chevronOnly[] = {gestures::sgiChevronDown};
    struct Row {
        const char* name;
        const RecogniserModel& model;
        std::span<const GestureId> registered;
        std::optional<GestureId> expected;
    };
    for (const Row& row : {
             Row{"both sets, the eight", both, gestures::kMainWindowGestures, gestures::sgiCheck},
             Row{"both sets, a check alone", both, checkOnly, gestures::sgiCheck},
             Row{"both sets, the eight and a chevron", both, eightAndChevron,
                 gestures::sgiChevronDown},
             Row{"both sets, a chevron alone", both, chevronOnly, gestures::sgiChevronDown},
             Row{"every gesture's alone, the eight", everyGestureOnly,
                 gestures::kMainWindowGestures, std::nullopt},
             Row{"the main window's alone, the eight and a chevron", mainWindowOnly,
                 eightAndChevron, gestures::sgiCheck},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(gestures::detail::judgeStroke(v, row.registered, row.model).answer, row.expected);
    }
}

}  // namespace
