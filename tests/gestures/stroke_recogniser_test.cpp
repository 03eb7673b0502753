// SPDX-License-Identifier: MIT
// Properties of the stroke recogniser that hold whatever its model: closed shapes keep their
// answer when scaled, moved, resampled, traced pixel by pixel, started elsewhere or drawn the
// other way round; lines are told apart by direction; noise, degenerate input and unregistered
// gestures give nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gestures/main_window_gestures.h"
#include "gestures/stroke_recogniser.h"
#include "tests/gestures/synthetic_strokes.h"
#include "tools/stroke_file.h"
#include "tools/stroke_transforms.h"

namespace {

using gestures::GestureId;
using gestures::Stroke;
using namespace testing_strokes;

constexpr const auto& kMainWindow = gestures::kMainWindowGestures;

std::string nameOf(std::optional<GestureId> id) {
    return std::string(tools::labelOf(id));
}

std::optional<GestureId> recognise(const Stroke& s) {
    return gestures::recogniseStroke(s, kMainWindow);
}

struct Fixture {
    std::string name;
    GestureId expected;
    Stroke stroke;
};

// Shapes made in code, plus the human strokes of tests/gestures/data.
std::vector<Fixture> fixtures() {
    std::vector<Fixture> out = {
        {"circle", gestures::sgiCircle, ellipseStroke(300, 300, 100, 100, 60)},
        {"wide_ellipse", gestures::sgiCircle, ellipseStroke(300, 300, 160, 70, 60)},
        {"square", gestures::sgiSquare,
         polygonStroke({200, 200, 200, 400, 400, 400, 400, 200}, 15)},
        {"wide_rectangle", gestures::sgiSquare,
         polygonStroke({100, 200, 100, 320, 400, 320, 400, 200}, 15)},
        {"triangle", gestures::sgiTriangle, polygonStroke({300, 100, 180, 320, 420, 320}, 20)},
    };
    const tools::StrokeFile file =
        tools::readStrokeFile(std::string(GS_FIXTURE_DIR) + "/human_gestures.strokes");
    EXPECT_EQ(file.error, "");
    for (const tools::StrokeRecord& r : file.strokes) {
        out.push_back({"human_line" + std::to_string(r.line) + "_" + nameOf(r.expected),
                       *r.expected, r.points});
    }
    return out;
}

// Test names carry the fixture's name; the stroke itself is too long to print.
void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.name;
}

bool isClosedShape(GestureId id) {
    return id == gestures::sgiCircle || id == gestures::sgiSquare || id == gestures::sgiTriangle;
}

Stroke translated(const Stroke& s, double dx, double dy) {
    Stroke out = s;
    for (auto& p : out) {
        p.x += dx;
        p.y += dy;
    }
    return out;
}

// Two more points between each pair: the same path sampled three times as densely.
Stroke densified(const Stroke& s) {
    Stroke out;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const double u = k / 3.0;
            out.push_back(
                {s[i].x + (s[i + 1].x - s[i].x) * u, s[i].y + (s[i + 1].y - s[i].y) * u, s[i].t});
        }
    }
    out.push_back(s.back());
    return out;
}

// Every second point, keeping the last.
Stroke thinned(const Stroke& s) {
    Stroke out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        out.push_back(s[i]);
    }
    if (out.back() != s.back()) {
        out.push_back(s.back());
    }
    return out;
}

// The path as a slowly moved mouse reports it: whole pixels, one axis at a time, so every
// slanted stretch becomes a staircase.
Stroke tracedBySlowMouse(const Stroke& s) {
    Stroke out = {{std::round(s[0].x), std::round(s[0].y), s[0].t}};
    for (std::size_t i = 1; i < s.size(); ++i) {
        const int samples = static_cast<int>(
            std::ceil(4 * std::max(std::abs(s[i].x - s[i - 1].x), std::abs(s[i].y - s[i - 1].y))));
        for (int k = 1; k <= samples; ++k) {
            const double u = static_cast<double>(k) / samples;
            const double x = std::round(s[i - 1].x + (s[i].x - s[i - 1].x) * u);
            const double y = std::round(s[i - 1].y + (s[i].y - s[i - 1].y) * u);
            while (out.back().x != x) {
                out.push_back({out.back().x + (x > out.back().x ? 1 : -1), out.back().y, s[i].t});
            }
            while (out.back().y != y) {
                out.push_back({out.back().x, out.back().y + (y > out.back().y ? 1 : -1), s[i].t});
            }
        }
    }
    return out;
}

struct Transform {
    std::string name;
    std::function<Stroke(const Stroke&)> apply;
    bool closedOnly;
};

const std::vector<Transform>& transforms() {
    static const std::vector<Transform> table = {
        {"scaled_down", [](const Stroke& s) { return tools::scaledStroke(s, 0.5, 0.5); }, false},
        {"scaled_up", [](const Stroke& s) { return tools::scaledStroke(s, 3, 3); }, false},
        {"translated", [](const Stroke& s) { return translated(s, 5000, -3000); }, false},
        {"near_int_limits",
         [](const Stroke& s) { return translated(s, 2147482000.0, -2147482000.0); }, false},
        {"densified", densified, false},
        {"thinned", thinned, false},
        {"traced_by_a_slow_mouse", tracedBySlowMouse, false},
        {"rotated_10", [](const Stroke& s) { return tools::rotatedStroke(s, 10); }, false},
        {"rotated_minus_10", [](const Stroke& s) { return tools::rotatedStroke(s, -10); }, false},
        {"reversed", tools::reversedStroke, true},
        {"started_a_third_round",
         [](const Stroke& s) { return tools::startShiftedStroke(s, 1.0 / 3); }, true},
        {"started_two_thirds_round_reversed",
         [](const Stroke& s) {
             return tools::reversedStroke(tools::startShiftedStroke(s, 2.0 / 3));
         },
         true},
        {"squeezed", [](const Stroke& s) { return tools::scaledStroke(s, 0.6, 1); }, true},
        {"stretched", [](const Stroke& s) { return tools::scaledStroke(s, 1, 0.6); }, true},
    };
    return table;
}

class ShapeFixtureTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(ShapeFixtureTest, isRecognisedAsDrawn) {
    EXPECT_EQ(nameOf(recognise(GetParam().stroke)), nameOf(GetParam().expected));
}

TEST_P(ShapeFixtureTest, keepsItsAnswerUnderEveryTransform) {
    const Fixture& f = GetParam();
    for (const Transform& t : transforms()) {
        if (t.closedOnly && !isClosedShape(f.expected)) {
            continue;
        }
        EXPECT_EQ(nameOf(recognise(t.apply(f.stroke))), nameOf(f.expected)) << t.name;
    }
}

TEST_P(ShapeFixtureTest, isNothingWhenItsGestureIsNotRegistered) {
    const Fixture& f = GetParam();
    std::vector<GestureId> others;
    for (const GestureId id : kMainWindow) {
        if (id != f.expected) {
            others.push_back(id);
        }
    }
    EXPECT_EQ(gestures::recogniseStroke(f.stroke, others), std::nullopt);
    EXPECT_EQ(gestures::recogniseStroke(f.stroke, {}), std::nullopt);
    const GestureId onlyIt[] = {f.expected};
    EXPECT_EQ(nameOf(gestures::recogniseStroke(f.stroke, onlyIt)), nameOf(f.expected));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeFixtureTest, ::testing::ValuesIn(fixtures()),
                         [](const auto& row) { return row.param.name; });

TEST(CheckMarkTest, drawnBackwardsIsNoCheck) {
    for (const Fixture& f : fixtures()) {
        if (f.expected == gestures::sgiCheck) {
            EXPECT_NE(recognise(tools::reversedStroke(f.stroke)), gestures::sgiCheck) << f.name;
        }
    }
}

struct LineCase {
    std::string name;
    double degrees;
    double bow;
    double hook;
    GestureId expected;
    GestureId reversed;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, goesTheWayItWasDrawnAndItsReverseTheOtherWay) {
    const LineCase& c = GetParam();
    const Stroke line = lineStroke(c.degrees, 220, c.bow, c.hook);
    const auto forward = recognise(line);
    const auto backward = recognise(tools::reversedStroke(line));
    EXPECT_EQ(nameOf(forward), nameOf(c.expected));
    EXPECT_EQ(nameOf(backward), nameOf(c.reversed));
    EXPECT_NE(forward, backward);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        LineCase{"right", 0, 0, 0, gestures::sgiRight, gestures::sgiLeft},
        LineCase{"left", 180, 0, 0, gestures::sgiLeft, gestures::sgiRight},
        LineCase{"down", 90, 0, 0, gestures::sgiDown, gestures::sgiUp},
        LineCase{"up", -90, 0, 0, gestures::sgiUp, gestures::sgiDown},
        LineCase{"right_14_degrees_off_bowed_hooked", 14, 0.03, 0.06, gestures::sgiRight,
                 gestures::sgiLeft},
        LineCase{"left_14_degrees_off_bowed_hooked", 194, -0.03, 0.06, gestures::sgiLeft,
                 gestures::sgiRight},
        LineCase{"up_14_degrees_off_bowed", -76, 0.03, 0, gestures::sgiUp, gestures::sgiDown},
        LineCase{"down_14_degrees_off_hooked", 104, 0, 0.06, gestures::sgiDown, gestures::sgiUp},
        // Backwards these begin with a tick and rise to the right as a check's long leg does.
        LineCase{"down_18_degrees_off_hooked", 108, 0, 0.06, gestures::sgiDown, gestures::sgiUp},
        LineCase{"left_10_degrees_off_hooked", 170, 0, 0.06, gestures::sgiLeft,
                 gestures::sgiRight}),
    [](const auto& row) { return row.param.name; });

// Some pointers' samples jitter back and forth along the line being drawn, each landing up to a
// few samples' spacing ahead of or behind where it belongs. The line is still a line, either
// way round. (Measured on the path as it was sampled, this one was as crooked as a brace.)
TEST(JitteryLineTest, samplesJitteringBackAndForthAlongTheLineStillMakeALine) {
    struct Case {
        double degrees;
        GestureId expected;
        GestureId reversed;
    };
    const std::vector<Case> cases = {{0, gestures::sgiRight, gestures::sgiLeft},
                                     {180, gestures::sgiLeft, gestures::sgiRight},
                                     {96, gestures::sgiDown, gestures::sgiUp},
                                     {-84, gestures::sgiUp, gestures::sgiDown}};
    for (const Case& c : cases) {
        const double a = c.degrees * std::numbers::pi / 180;
        Stroke line;
        std::uint32_t state = 31u * 2654435761u;
        // 41 samples 5.5 pixels apart; each but the two ends moves up to 20 pixels either way.
        for (int i = 0; i <= 40; ++i) {
            state = state * 1664525u + 1013904223u;
            const double jitter =
                i == 0 || i == 40
                    ? 0
                    : 20 *
                          (2 * static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 1);
            const double along = 5.5 * i + jitter;
            line.push_back({200 + along * std::cos(a), 200 + along * std::sin(a), 10.0 * i});
        }
        EXPECT_EQ(nameOf(recognise(line)), nameOf(c.expected)) << c.degrees;
        EXPECT_EQ(nameOf(recognise(tools::reversedStroke(line))), nameOf(c.reversed)) << c.degrees;
    }
}

// A pen sampled finely, or a finger drawn slowly on a touch screen, reports points a pixel
// apart that jitter by two or three pixels: the path as sampled is two or three times the
// shape's. A check is a check all the same, and a v still no check. (Judged by the sampled
// path, the check's legs looked crooked and every one of these checks was turned away.)
TEST(JitteryCheckTest, pointsAPixelApartJitteringByMoreStillMakeACheck) {
    struct Case {
        const char* name;
        std::vector<double> corners;
        std::optional<GestureId> expected;
    };
    const std::vector<Case> cases = {
        {"check", {100, 200, 150, 260, 260, 100}, gestures::sgiCheck},
        {"check_longer_first_leg", {100, 160, 170, 260, 300, 80}, gestures::sgiCheck},
        {"small_check", {100, 130, 120, 150, 160, 90}, gestures::sgiCheck},
        {"v", {100, 100, 160, 260, 220, 100}, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            // About a pixel apart along the path; every point moved up to 3.5 pixels each way.
            const std::size_t legs = c.corners.size() / 2 - 1;
            Stroke fine;
            std::uint32_t state = seed * 2654435761u;
            const auto jitter = [&] {
                state = state * 1664525u + 1013904223u;
                return 3.5 *
                       (2 * static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 1);
            };
            for (std::size_t leg = 0; leg < legs; ++leg) {
                const double x0 = c.corners[2 * leg];
                const double y0 = c.corners[2 * leg + 1];
                const double dx = c.corners[2 * leg + 2] - x0;
                const double dy = c.corners[2 * leg + 3] - y0;
                const int n = static_cast<int>(std::hypot(dx, dy));
                for (int k = leg == 0 ? 0 : 1; k <= n; ++k) {
                    fine.push_back({x0 + dx * k / n + jitter(), y0 + dy * k / n + jitter(),
                                    static_cast<double>(fine.size())});
                }
            }
            EXPECT_EQ(nameOf(recognise(fine)), nameOf(c.expected)) << c.name << " seed " << seed;
        }
    }
}

// Shapes people draw that an earlier recogniser got wrong: braces and brackets passed for
// lines, rounded, overshooting or densely sampled rectangles were turned away, a v or a caret
// passed for a check, a flat check for a line, a circle begun part way round for a triangle.
struct NamedShapeCase {
    std::string name;
    std::optional<GestureId> expected;
    Stroke stroke;
};

void PrintTo(const NamedShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class NamedShapeTest : public ::testing::TestWithParam<NamedShapeCase> {};

TEST_P(NamedShapeTest, getsItsAnswer) {
    EXPECT_EQ(recognise(GetParam().stroke), GetParam().expected);
}

std::vector<NamedShapeCase> namedShapes() {
    std::vector<NamedShapeCase> out;
    for (const double width : {50.0, 40.0}) {
        const std::string w = std::to_string(static_cast<int>(width));
        out.push_back({"left_brace_" + w, std::nullopt, braceStroke(200, 100, width, 260)});
        out.push_back({"right_brace_" + w, std::nullopt, braceStroke(200, 100, -width, 260)});
        out.push_back(
            {"left_bracket_" + w, std::nullopt,
             polylineStroke({200 + width, 100, 200, 100, 200, 360, 200 + width, 360}, 12)});
        out.push_back(
            {"right_bracket_" + w, std::nullopt,
             polylineStroke({200 - width, 100, 200, 100, 200, 360, 200 - width, 360}, 12)});
    }
    // An arrow drawn flat, its head running back along its shaft and down again: the run back is
    // no jitter to forgive.
    out.push_back({"flat_arrow_its_head_back_along_the_shaft", std::nullopt,
                   polylineStroke({100, 200, 320, 180, 250, 176, 320, 180, 290, 200}, 12)});
    out.push_back({"rounded_rectangle", gestures::sgiSquare,
                   roundedRectangleStroke(100, 100, 240, 160, 30, 0, 80)});
    out.push_back({"overshooting_rectangle", gestures::sgiSquare,
                   roundedRectangleStroke(100, 100, 240, 160, 8, 40, 80)});
    // A triangle begun at its apex that runs on a fifth of the way down its first side, drawn
    // backwards: the run on comes first.
    out.push_back({"triangle_run_on_past_its_apex_drawn_backwards", gestures::sgiTriangle,
                   tools::reversedStroke(
                       polylineStroke({300, 100, 200, 280, 400, 280, 300, 100, 280, 136}, 12))});
    // The same drawn through the window at twice the scale, as the panel received it: the end
    // lands on the first side a pixel from the start, where the chord between them points
    // anywhere.
    out.push_back(
        {"triangle_run_on_past_its_apex_drawn_backwards_at_twice_the_scale", gestures::sgiTriangle,
         polylineStroke(
             {203, 103, 203, 101, 204, 100, 205, 98,  206, 97,  207, 95,  207, 94,  208, 93,  209,
              91,  210, 90,  210, 88,  211, 87,  212, 85,  213, 84,  214, 83,  218, 90,  221, 97,
              225, 104, 229, 111, 233, 118, 237, 125, 241, 133, 245, 140, 249, 147, 253, 154, 257,
              161, 261, 168, 265, 175, 269, 183, 261, 183, 253, 183, 245, 183, 237, 183, 229, 183,
              221, 183, 214, 183, 206, 183, 198, 183, 190, 183, 182, 183, 174, 183, 166, 183, 159,
              183, 163, 175, 166, 168, 170, 161, 174, 154, 178, 147, 182, 140, 186, 133, 190, 125,
              194, 118, 198, 111, 202, 104, 206, 97,  210, 90,  214, 83},
             1)});
    // An x begun near where its legs cross: from there round to the crossing again is a fine
    // triangle, but a quarter of the path runs on away from it.
    out.push_back({"x_begun_near_its_crossing", std::nullopt,
                   polylineStroke({200, 175, 260, 300, 300, 100, 100, 290}, 12)});
    // A square begun in the middle of its top that runs on past its start, round its first
    // corner and down the side after it: more than a fifth of the path left out, as some people
    // draw squares, where the loop of an x leaves out as much.
    out.push_back(
        {"square_run_on_past_its_first_corner", gestures::sgiSquare,
         polylineStroke({200, 100, 100, 100, 100, 250, 300, 250, 300, 100, 100, 100, 100, 200},
                        12)});
    out.push_back({"dense_rectangle", gestures::sgiSquare,
                   roundedRectangleStroke(100, 100, 240, 160, 5, 10, 400)});
    out.push_back(
        {"check", gestures::sgiCheck, polylineStroke({100, 200, 150, 260, 260, 100}, 10)});
    // Checks drawn flat, the first leg a tenth of the path and the long one 12 and 15 degrees
    // above the horizontal: no line with a hook goes down that far first.
    out.push_back({"flat_check_15_degrees", gestures::sgiCheck,
                   polylineStroke({100, 200, 112, 215, 300, 165}, 10)});
    out.push_back({"flat_check_12_degrees", gestures::sgiCheck,
                   polylineStroke({100, 200, 110, 218, 300, 175}, 10)});
    out.push_back({"v", std::nullopt, polylineStroke({100, 100, 160, 260, 220, 100}, 10)});
    out.push_back({"caret", std::nullopt, polylineStroke({100, 260, 160, 100, 220, 260}, 10)});
    for (const double start : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}) {
        for (const double sweep : {370.0, -370.0}) {
            out.push_back({"circle_from_" + std::to_string(static_cast<int>(start)) +
                               (sweep > 0 ? "_clockwise" : "_anticlockwise"),
                           gestures::sgiCircle, arcStroke(300, 300, 90, start, sweep, 50)});
        }
    }
    // Small triangles drawn with a ruler from the apex, the corner where the outline begins,
    // each side in whole steps of about one or two pixels.
    const auto ruled = [](const std::vector<double>& corners, double step) {
        Stroke path = {{corners[0], corners[1], 0}};
        for (std::size_t i = 2; i + 1 < corners.size(); i += 2) {
            const double x0 = corners[i - 2];
            const double y0 = corners[i - 1];
            const double dx = corners[i] - x0;
            const double dy = corners[i + 1] - y0;
            const int n = std::max(1, static_cast<int>(std::hypot(dx, dy) / step));
            for (int k = 1; k <= n; ++k) {
                path.push_back({x0 + dx * k / n, y0 + dy * k / n, 0});
            }
        }
        return path;
    };
    for (const auto& [size, step] : {std::pair{24.0, 1.0}, {36.0, 1.0}, {36.0, 2.0}, {45.0, 1.0}}) {
        out.push_back(
            {"ruler_triangle_from_apex_" + std::to_string(static_cast<int>(size)) + "_step_" +
                 std::to_string(static_cast<int>(step)),
             gestures::sgiTriangle,
             ruled({300, 300, 300 + size / 2, 300 + size, 300 - size / 2, 300 + size, 300, 300},
                   step)});
    }
    // Smooth outlines, as drawn with a template and reported to a tenth of a pixel: fewer
    // turning peaks than a hand's wobble gives.
    const auto templateEllipse = [](double rx, double ry, double start, int steps) {
        Stroke path;
        for (int k = 0; k <= steps; ++k) {
            const double a = start + 2 * std::numbers::pi * k / steps;
            path.push_back({std::round(10 * (300 + rx * std::cos(a))) / 10,
                            std::round(10 * (300 + ry * std::sin(a))) / 10, 0});
        }
        return path;
    };
    out.push_back(
        {"template_circle_60_from_1_radian", gestures::sgiCircle, templateEllipse(30, 30, 1, 188)});
    out.push_back(
        {"template_ellipse_90_by_140", gestures::sgiCircle, templateEllipse(90, 140, 0, 439)});
    // Drawn twice round with a slowly moved mouse: the first lap is the shape.
    for (const double start : {0.0, 90.0, 200.0}) {
        out.push_back({"slow_mouse_circle_twice_from_" + std::to_string(static_cast<int>(start)),
                       gestures::sgiCircle,
                       tracedBySlowMouse(arcStroke(300, 300, 80, start, 720, 100))});
    }
    out.push_back(
        {"slow_mouse_triangle_twice", gestures::sgiTriangle,
         tracedBySlowMouse(polylineStroke(
             {300, 100, 420, 320, 180, 320, 300, 100, 420, 320, 180, 320, 300, 100}, 20))});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, NamedShapeTest, ::testing::ValuesIn(namedShapes()),
                         [](const auto& row) { return row.param.name; });

TEST(DiagonalTest, isNoLine) {
    for (const double degrees : {45.0, 135.0, -45.0, -135.0}) {
        EXPECT_EQ(recognise(lineStroke(degrees, 220, 0, 0)), std::nullopt) << degrees;
    }
}

TEST(NoiseTest, scribblesAreRejected) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        EXPECT_EQ(recognise(scribbleStroke(seed, 60)), std::nullopt) << seed;
    }
}

struct DegenerateCase {
    std::string name;
    Stroke stroke;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << c.name;
}

class DegenerateTest : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateTest, givesNothing) {
    EXPECT_EQ(recognise(GetParam().stroke), std::nullopt);
}

Stroke circleWith(double x, double y) {
    Stroke s = ellipseStroke(300, 300, 100, 100, 60);
    s[30].x = x;
    s[30].y = y;
    return s;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Degenerate, DegenerateTest,
    ::testing::Values(DegenerateCase{"no_points", {}}, DegenerateCase{"one_point", {{10, 10, 0}}},
                      DegenerateCase{"all_points_equal",
                                     Stroke(50, gestures::StrokePoint{7, 7, 0})},
                      DegenerateCase{"click_with_jitter", {{10, 10, 0}, {11, 10, 5}, {11, 12, 9}}},
                      DegenerateCase{"too_short_a_line", lineStroke(0, 12, 0, 0)},
                      DegenerateCase{"tiny_circle", ellipseStroke(50, 50, 3, 3, 30)},
                      DegenerateCase{"nan_x", circleWith(kNaN, 300)},
                      DegenerateCase{"nan_y", circleWith(300, kNaN)},
                      DegenerateCase{"infinite_x", circleWith(kInf, 300)},
                      DegenerateCase{"minus_infinite_y", circleWith(300, -kInf)},
                      DegenerateCase{"beyond_any_screen", circleWith(1e300, -1e300)}),
    [](const auto& row) { return row.param.name; });

TEST(LongStrokeTest, aHundredThousandPointCircleIsACircle) {
    const Stroke circle = ellipseStroke(300, 300, 100, 100, 100000);
    EXPECT_EQ(nameOf(recognise(circle)), "sgiCircle");
}

TEST(RegisteredSetTest, numbersOutsideTheCatalogueChangeNothing) {
    const Stroke circle = ellipseStroke(300, 300, 100, 100, 60);
    const GestureId odd[] = {-5, 999, gestures::sgiCircle, gestures::sgiCircle, 511};
    EXPECT_EQ(nameOf(gestures::recogniseStroke(circle, odd)), "sgiCircle");
    const GestureId none[] = {-5, 999, gestures::igiZoom};
    EXPECT_EQ(gestures::recogniseStroke(circle, none), std::nullopt);
}

// Every standard gesture, sgiNoGesture left out.
std::vector<GestureId> everyStandardGesture() {
    std::vector<GestureId> out;
    for (int id = gestures::kFirstStandardGesture + 1; id <= gestures::kLastStandardGesture; ++id) {
        out.push_back(static_cast<GestureId>(id));
    }
    return out;
}

// A triangle or square whose pen comes back to the corner it began at, runs on past it and
// curls back across the first side: the ends cross in a small loop at that corner. From every
// corner, either way round, with loops of a few to 25 pixels, and the same strokes started a
// quarter, half and three quarters of the way round: the same answer each time, with the main
// window's eight registered and with every standard gesture.
TEST(CornerLoopTest, closedShapesWithALoopAtACornerKeepTheirAnswerFromAnyStart) {
    struct Shape {
        const char* name;
        GestureId expected;
        std::vector<std::pair<double, double>> corners;
    };
    const Shape shapes[] = {
        {"triangle", gestures::sgiTriangle, {{200, 100}, {300, 280}, {100, 280}}},
        {"square", gestures::sgiSquare, {{100, 100}, {300, 100}, {300, 300}, {100, 300}}},
    };
    const std::vector<GestureId> every = everyStandardGesture();
    const std::pair<const char*, std::span<const GestureId>> registeredSets[] = {
        {"eight", kMainWindow}, {"every", every}};
    for (const Shape& shape : shapes) {
        const std::size_t n = shape.corners.size();
        double cx = 0;
        double cy = 0;
        for (const auto& [x, y] : shape.corners) {
            cx += x / static_cast<double>(n);
            cy += y / static_cast<double>(n);
        }
        for (std::size_t k = 0; k < n; ++k) {
            for (const bool backwards : {false, true}) {
                std::vector<std::pair<double, double>> order;
                for (std::size_t i = 0; i < n; ++i) {
                    order.push_back(shape.corners[(k + (backwards ? n - i : i)) % n]);
                }
                const auto [x0, y0] = order[0];
                const auto unit = [](double dx, double dy) {
                    const double length = std::hypot(dx, dy);
                    return std::pair{dx / length, dy / length};
                };
                // Along the last side into the corner, and along the first side out of it.
                const auto [ux, uy] = unit(x0 - order[n - 1].first, y0 - order[n - 1].second);
                const auto [vx, vy] = unit(order[1].first - x0, order[1].second - y0);
                // The first side's normal pointing inside the shape.
                const double side = (-vy) * (cx - x0) + vx * (cy - y0) > 0 ? 1 : -1;
                for (const double loop : {8.0, 15.0, 25.0}) {
                    std::vector<double> path;
                    for (const auto& [x, y] : order) {
                        path.insert(path.end(), {x, y});
                    }
                    path.insert(path.end(), {x0, y0, x0 + ux * loop, y0 + uy * loop,
                                             x0 + vx * 1.5 * loop - side * vy * loop,
                                             y0 + vy * 1.5 * loop + side * vx * loop});
                    const Stroke drawn = polylineStroke(path, 12);
                    for (const auto& [setName, registered] : registeredSets) {
                        for (const double start : {0.0, 0.25, 0.5, 0.75}) {
                            const Stroke s =
                                start == 0 ? drawn : tools::startShiftedStroke(drawn, start);
                            EXPECT_EQ(nameOf(gestures::recogniseStroke(s, registered)),
                                      nameOf(shape.expected))
                                << shape.name << " from corner " << k
                                << (backwards ? " backwards" : "") << ", loop " << loop
                                << ", started " << start << " round, " << setName << " registered";
                        }
                    }
                }
            }
        }
    }
}

// Registering more gestures changes no answer for a stroke that clearly is one of the others;
// a stroke of a gesture that is not registered is its family's gesture where that is, and
// nothing where neither is.
TEST(RegisteredSetTest, moreGesturesRegisteredKeepTheOthersAnswers) {
    const std::vector<GestureId> every = everyStandardGesture();
    for (const Fixture& f : fixtures()) {
        EXPECT_EQ(nameOf(gestures::recogniseStroke(f.stroke, every)), nameOf(f.expected)) << f.name;
    }
    for (const double degrees : {0.0, 90.0, 180.0, 270.0}) {
        const Stroke line = lineStroke(degrees, 220, 0.02, 0);
        EXPECT_EQ(gestures::recogniseStroke(line, every), recognise(line)) << degrees;
    }
}

TEST(RegisteredSetTest, aGestureNotRegisteredIsItsFamilysWhereThatIs) {
    const std::vector<GestureId> every = everyStandardGesture();
    const GestureId downRightOnly[] = {gestures::sgiDownRight};
    const GestureId upLeftOnly[] = {gestures::sgiUpLeft};
    const GestureId circleOnly[] = {gestures::sgiCircle};
    struct Row {
        const char* name;
        Stroke stroke;
        std::span<const GestureId> registered;
        std::optional<GestureId> expected;
    };
    const Stroke longL = polylineStroke({200, 100, 200, 180, 440, 180}, 20);
    const Stroke twiceRound = arcStroke(300, 300, 90, 0, 720, 100);
    const Row rows[] = {
        {"long L, every gesture", longL, every, gestures::sgiDownRightLong},
        {"long L, its L alone", longL, downRightOnly, gestures::sgiDownRight},
        {"long L, another L alone", longL, upLeftOnly, std::nullopt},
        {"circle twice round, every gesture", twiceRound, every, gestures::sgiDoubleCircle},
        {"circle twice round, the circle alone", twiceRound, circleOnly, gestures::sgiCircle},
        {"circle once round, every gesture", arcStroke(300, 300, 90, 0, 370, 50), every,
         gestures::sgiCircle},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(nameOf(gestures::recogniseStroke(row.stroke, row.registered)),
                  nameOf(row.expected))
            << row.name;
    }
}

}  // namespace
