// SPDX-License-Identifier: MIT
#include "tests/gestures/synthetic_strokes.h"

#include <cmath>
#include <numbers>

namespace testing_strokes {
namespace {

// Builds test strokes from formulas alone, so the same arguments give the same points on every
// run. Each function walks a parameter along its shape in equal steps, computes x and y from it,
// and appends the point with a third value that starts at 0 and rises by 8 or 10 a step. The
// functions share no state and don't call one another. Screen y grows downwards, which decides the
// signs in the sine and cosine terms.
constexpr double kPi = std::numbers::pi;

}  // namespace

// Needs at least two corners, and neighbouring ones must differ, because the wobble is divided by
// the side's length.
gestures::Stroke polygonStroke(const std::vector<double>& corners, int perSide) {
    gestures::Stroke s;
    const std::size_t count = corners.size() / 2;
    double t = 0;
    for (std::size_t c = 0; c < count; ++c) {
        const double x0 = corners[2 * c];
        const double y0 = corners[2 * c + 1];
        // The modulo joins the last corner to the first, which closes the shape.
        const double x1 = corners[2 * ((c + 1) % count)];
        const double y1 = corners[2 * ((c + 1) % count) + 1];
        for (int i = 0; i < perSide; ++i) {
            const double u = static_cast<double>(i) / perSide;
            // At the first corner the sine is 0, so the stroke starts exactly where the final
            // push_back ends it.
            const double wobble = 1.5 * std::sin(7.0 * (static_cast<double>(c) + u));
            const double nx = -(y1 - y0);
            const double ny = x1 - x0;
            const double norm = std::hypot(nx, ny);
            s.push_back({x0 + (x1 - x0) * u + wobble * nx / norm,
                         y0 + (y1 - y0) * u + wobble * ny / norm, t});
            t += 8;
        }
    }
    s.push_back({corners[0], corners[1], t});
    return s;
}

gestures::Stroke ellipseStroke(double cx, double cy, double rx, double ry, int points) {
    gestures::Stroke s;
    for (int i = 0; i <= points; ++i) {
        const double a = 2 * kPi * static_cast<double>(i) / points;
        // Five whole waves fit into one turn, so the ends still meet. A radius of 100 varies
        // between 98 and 102.
        const double wobble = 1 + 0.02 * std::sin(5 * a);
        s.push_back({cx - rx * wobble * std::sin(a), cy - ry * wobble * std::cos(a), 8.0 * i});
    }
    return s;
}

gestures::Stroke lineStroke(double degrees, double length, double bow, double hook) {
    const double a = degrees * kPi / 180;
    const double dx = std::cos(a);
    const double dy = std::sin(a);
    gestures::Stroke s;
    constexpr int kPoints = 40;
    double x = 200;
    double y = 200;
    for (int i = 0; i <= kPoints; ++i) {
        const double u = static_cast<double>(i) / kPoints;
        // The parabola is 0 at both ends and peaks halfway: length 200 and bow 0.1 give 20 pixels
        // at u = 0.5.
        const double side = bow * length * 4 * u * (1 - u);
        x = 200 + dx * length * u - dy * side;
        y = 200 + dy * length * u + dx * side;
        s.push_back({x, y, 10.0 * i});
    }
    // The hook turns back sideways, as a pen does when it lifts.
    for (int i = 1; i <= 4; ++i) {
        // x and y still hold the last point of the line, so the hook grows from there. With a hook
        // of 0 these four points repeat that end.
        const double h = hook * length * i / 4;
        s.push_back({x - dy * h - dx * h * 0.3, y + dx * h - dy * h * 0.3, 10.0 * (kPoints + i)});
    }
    return s;
}

gestures::Stroke scribbleStroke(std::uint32_t seed, int points) {
    gestures::Stroke s;
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&state]() {
        // Unsigned overflow wraps, which keeps the sequence defined and repeatable. The top 24
        // bits are used, as the low bits of such a generator repeat soonest; the result is at
        // least 0 and below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < points; ++i) {
        // Braces evaluate left to right, so x takes the first draw and y the second.
        s.push_back({100 + 200 * next(), 100 + 200 * next(), 10.0 * i});
    }
    return s;
}

gestures::Stroke polylineStroke(const std::vector<double>& vertices, int perSegment) {
    gestures::Stroke s;
    double t = 0;
    // Adding 3 to v, not subtracting from the size, avoids unsigned wraparound on short lists. Six
    // values give v = 0 and 2, two segments.
    for (std::size_t v = 0; v + 3 < vertices.size(); v += 2) {
        for (int i = 0; i < perSegment; ++i) {
            const double u = static_cast<double>(i) / perSegment;
            s.push_back({vertices[v] + (vertices[v + 2] - vertices[v]) * u,
                         vertices[v + 1] + (vertices[v + 3] - vertices[v + 1]) * u, t});
            t += 8;
        }
    }
    s.push_back({vertices[vertices.size() - 2], vertices.back(), t});
    return s;
}

gestures::Stroke braceStroke(double x, double y, double width, double height) {
    gestures::Stroke s;
    constexpr int kPoints = 80;
    auto bump = [](double d, double w) { return std::exp(-(d / w) * (d / w)); };
    for (int i = 0; i <= kPoints; ++i) {
        const double t = static_cast<double>(i) / kPoints;
        // The tips curl out over the first and last twentieth, the bump over the middle tenth.
        const double side = bump(t, 0.06) + bump(1 - t, 0.06) - bump(t - 0.5, 0.05);
        s.push_back({x + 0.5 * width * side, y + height * t, 10.0 * i});
    }
    return s;
}

gestures::Stroke roundedRectangleStroke(double x, double y, double width, double height,
                                        double radius, double overshoot, int points) {
    // The path as straight sides and quarter circles, walked at an even pace.
    const double straight = 2 * (width - 2 * radius) + 2 * (height - 2 * radius);
    const double perimeter = straight + 2 * kPi * radius;
    const double total = perimeter + overshoot;
    auto at = [&](double d) -> std::pair<double, double> {
        // Distances past a full round wrap to the left side, which makes the overshoot retrace the
        // start.
        d = std::fmod(d, perimeter);
        // Left side down, bottom-left corner, bottom side right, and so on round.
        const double legs[8] = {height - 2 * radius, kPi * radius / 2,    width - 2 * radius,
                                kPi * radius / 2,    height - 2 * radius, kPi * radius / 2,
                                width - 2 * radius,  kPi * radius / 2};
        const double cornerX[4] = {x + radius, x + width - radius, x + width - radius, x + radius};
        const double cornerY[4] = {y + height - radius, y + height - radius, y + radius,
                                   y + radius};
        for (int k = 0; k < 8; ++k) {
            // With legs of 40 and 15.7, d = 50 leaves 10 for the first corner. The last leg takes
            // whatever remains, so rounding can't run off the table.
            if (d > legs[k] && k < 7) {
                d -= legs[k];
                continue;
            }
            const int side = k / 2;
            if (k % 2 == 0) {
                switch (side) {
                    case 0:
                        return {x, y + radius + d};
                    case 1:
                        return {x + radius + d, y + height};
                    case 2:
                        return {x + width, y + height - radius - d};
                    default:
                        return {x + width - radius - d, y};
                }
            }
            // Each corner turns a quarter, from the end of one side to the start of the next.
            const double a = kPi + side * kPi / 2 + d / radius;
            return {cornerX[side] + radius * std::cos(a), cornerY[side] - radius * std::sin(a)};
        }
        return {x, y};
    };
    gestures::Stroke s;
    for (int i = 0; i <= points; ++i) {
        const auto [px, py] = at(total * i / points);
        s.push_back({px, py, 10.0 * i});
    }
    return s;
}

gestures::Stroke arcStroke(double cx, double cy, double radius, double startDegrees,
                           double sweepDegrees, int points) {
    gestures::Stroke s;
    for (int i = 0; i <= points; ++i) {
        // Start 0 and sweep 90 run from the right to the bottom. Points must be at least 1, since
        // it divides the sweep.
        const double a = (startDegrees + sweepDegrees * i / points) * kPi / 180;
        s.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a), 10.0 * i});
    }
    return s;
}

}  // namespace testing_strokes
