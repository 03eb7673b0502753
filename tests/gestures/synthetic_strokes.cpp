// SPDX-License-Identifier: MIT
#include "tests/gestures/synthetic_strokes.h"

#include <cmath>
#include <numbers>

namespace testing_strokes {
namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

gestures::Stroke polygonStroke(const std::vector<double>& corners, int perSide) {
    gestures::Stroke s;
    const std::size_t count = corners.size() / 2;
    double t = 0;
    for (std::size_t c = 0; c < count; ++c) {
        const double x0 = corners[2 * c];
        const double y0 = corners[2 * c + 1];
        const double x1 = corners[2 * ((c + 1) % count)];
        const double y1 = corners[2 * ((c + 1) % count) + 1];
        for (int i = 0; i < perSide; ++i) {
            const double u = static_cast<double>(i) / perSide;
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
        const double side = bow * length * 4 * u * (1 - u);
        x = 200 + dx * length * u - dy * side;
        y = 200 + dy * length * u + dx * side;
        s.push_back({x, y, 10.0 * i});
    }
    // The hook turns back sideways, as a pen does when it lifts.
    for (int i = 1; i <= 4; ++i) {
        const double h = hook * length * i / 4;
        s.push_back({x - dy * h - dx * h * 0.3, y + dx * h - dy * h * 0.3, 10.0 * (kPoints + i)});
    }
    return s;
}

gestures::Stroke scribbleStroke(std::uint32_t seed, int points) {
    gestures::Stroke s;
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < points; ++i) {
        s.push_back({100 + 200 * next(), 100 + 200 * next(), 10.0 * i});
    }
    return s;
}

}  // namespace testing_strokes
