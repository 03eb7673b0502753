// SPDX-License-Identifier: MIT
#include "gestures/detail/closed_shape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "gestures/detail/stroke_resampling.h"

namespace gestures::detail {
namespace {

// A closed outline may end after an overshoot: it runs from the start to the point, at least
// the loop share further on, that comes closest back to it. Read from the end, it may begin
// after a lead-in instead, but only one from the first tenth of the path: cutting longer
// lead-ins turned strokes that cross themselves early, an x, a delete mark or part of a star,
// into triangles (0.2 and 0.4 were tried; the reading that closes tighter is judged).
constexpr double kShortestLoopShare = 0.6;
constexpr double kLongestLeadInShare = 0.1;

// Beyond this ratio of the principal spreads an outline is a line drawn back on itself.
constexpr double kMaxElongation = 12.0;

constexpr std::size_t kOutlinePoints = 24;
// A chord that closes an outline no longer than the steps beside it is too short to have a
// direction of its own. Half a step left some strokes that close to within a pixel depending on
// where they start (the same answer for 99.5 % of closed development strokes started half way
// round, against 99.6 % with a whole step).
constexpr double kShortClosingChord = 1.0;
// The outline is measured from this many evenly spread first points, a fraction of a step
// apart, and the measures averaged: where the points fall on a corner changes how sharp it
// looks, and with one set of points that was enough to change the answer for some shapes
// started elsewhere or drawn the other way round.
constexpr std::size_t kOutlinePhases = 3;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Cosine and sine tables for the harmonics, built once.
struct Harmonics {
    static constexpr std::size_t kFirst = 3;
    static constexpr std::size_t kCount = 3;
    std::array<std::array<double, kOutlinePoints>, kCount> cosines{};
    std::array<std::array<double, kOutlinePoints>, kCount> sines{};

    Harmonics() {
        for (std::size_t h = 0; h < kCount; ++h) {
            for (std::size_t i = 0; i < kOutlinePoints; ++i) {
                const double angle = kTwoPi * static_cast<double>((h + kFirst) * i) /
                                     static_cast<double>(kOutlinePoints);
                cosines[h][i] = std::cos(angle);
                sines[h][i] = std::sin(angle);
            }
        }
    }
};

const Harmonics& harmonics() {
    static const Harmonics table;
    return table;
}

// The sum of term(i) over the outline's points, in four independent running sums: with one,
// every addition waits for the one before.
template <typename Term>
double outlineSum(Term term) {
    static_assert(kOutlinePoints % 4 == 0);
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    for (std::size_t i = 0; i < kOutlinePoints; i += 4) {
        a += term(i);
        b += term(i + 1);
        c += term(i + 2);
        d += term(i + 3);
    }
    return (a + b) + (c + d);
}

// The strength of the sharpest corners of a closed outline of kOutlinePoints points (its first
// point repeated at the end), in turns, strongest first. A corner is the turning at two
// neighbouring points, so that a rounded corner that the resampling splits across two points
// counts whole, and it is taken where that turning is at least as strong as at either side, so
// that one corner is not counted twice. A sharp corner that falls exactly on one point between
// two straight sides (a shape drawn with a ruler and begun at a corner, whose first point the
// outline keeps) makes two neighbouring pairs exactly equal: it counts once.
std::array<double, kCorner5 - kCorner1 + 1> sharpestCorners(
    const std::array<Vec2, kOutlinePoints + 1>& outline) {
    std::array<double, kOutlinePoints> turn;
    for (std::size_t i = 0; i < kOutlinePoints; ++i) {
        const Vec2 before = outline[(i + kOutlinePoints - 1) % kOutlinePoints];
        turn[i] = turnAngle(outline[i] - before, outline[i + 1] - outline[i]);
    }
    std::array<double, kOutlinePoints> corner;
    for (std::size_t i = 0; i < kOutlinePoints; ++i) {
        corner[i] = std::abs(turn[i] + turn[(i + 1) % kOutlinePoints]);
    }
    std::array<double, kCorner5 - kCorner1 + 1> strongest{};
    std::array<bool, kOutlinePoints> taken{};
    std::size_t takenCount = 0;
    for (std::size_t i = 0; i < kOutlinePoints; ++i) {
        const double c = corner[i];
        const std::size_t before = (i + kOutlinePoints - 1) % kOutlinePoints;
        const std::size_t after = (i + 1) % kOutlinePoints;
        if (c < corner[before] || c < corner[after] || (c == corner[before] && taken[before]) ||
            (c == corner[after] && taken[after])) {
            continue;
        }
        taken[i] = true;
        ++takenCount;
        if (!(c > strongest.back())) {
            continue;
        }
        // Insertion into the few kept so far, strongest first.
        std::size_t at = strongest.size() - 1;
        while (at > 0 && strongest[at - 1] < c) {
            strongest[at] = strongest[at - 1];
            --at;
        }
        strongest[at] = c;
    }
    // A hand's wobble gives every outline more turning peaks than there are places. A smooth
    // outline (an ellipse drawn with a template) may have fewer; its other turnings fill the
    // places left, as its wobble would have, rather than zeros that no drawn circle has. The
    // turnings beside a peak are part of that peak's corner and stay out.
    if (takenCount < strongest.size()) {
        std::array<double, kOutlinePoints> others{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < kOutlinePoints; ++i) {
            if (!taken[i] && !taken[(i + kOutlinePoints - 1) % kOutlinePoints] &&
                !taken[(i + 1) % kOutlinePoints]) {
                others[count++] = corner[i];
            }
        }
        const std::size_t fill = std::min(strongest.size() - takenCount, count);
        const auto end = others.begin() + static_cast<std::ptrdiff_t>(count);
        const auto filled = others.begin() + static_cast<std::ptrdiff_t>(fill);
        std::partial_sort(others.begin(), filled, end, std::greater<>());
        std::copy(others.begin(), filled,
                  strongest.begin() + static_cast<std::ptrdiff_t>(takenCount));
        std::sort(strongest.begin(), strongest.end(), std::greater<>());
    }
    for (double& c : strongest) {
        c /= kTwoPi;
    }
    return strongest;
}

// Adds `weight` times the measures of one outline of kOutlinePoints points (its first point
// repeated at the end) to the spread, harmonic, roundness and corner features of `f`; false when
// the outline has no size. `perimeter` is that of the whitened outline before resampling: the
// resampled polygon cuts corners by a hair, which the isoperimetric ratio does not need.
bool addOutlineMeasures(const std::array<Vec2, kOutlinePoints + 1>& outline, double perimeter,
                        double weight, ClosedFeatures& f) {
    const Vec2 middle = Vec2{outlineSum([&](std::size_t i) { return outline[i].x; }),
                             outlineSum([&](std::size_t i) { return outline[i].y; })} *
                        (1.0 / static_cast<double>(kOutlinePoints));
    std::array<double, kOutlinePoints> radius;
    for (std::size_t i = 0; i < kOutlinePoints; ++i) {
        radius[i] = distance(outline[i], middle);
    }
    const double meanRadius =
        outlineSum([&](std::size_t i) { return radius[i]; }) / static_cast<double>(kOutlinePoints);
    if (!(meanRadius > 0)) {
        return false;
    }
    const double radiusVariance = outlineSum([&](std::size_t i) {
                                      return (radius[i] - meanRadius) * (radius[i] - meanRadius);
                                  }) /
                                  static_cast<double>(kOutlinePoints);
    f[kRadiusSpread] += weight * std::sqrt(radiusVariance) / meanRadius;
    const Harmonics& table = harmonics();
    for (std::size_t h = 0; h < Harmonics::kCount; ++h) {
        const double re =
            outlineSum([&](std::size_t i) { return radius[i] * table.cosines[h][i]; });
        const double im = outlineSum([&](std::size_t i) { return radius[i] * table.sines[h][i]; });
        f[kHarmonic3 + h] += weight * std::sqrt(re * re + im * im) /
                             (meanRadius * static_cast<double>(kOutlinePoints));
    }
    // The outline's extra last point is its first again, which closes the polygon.
    const double area =
        0.5 * outlineSum([&](std::size_t i) { return cross(outline[i], outline[i + 1]); });
    if (perimeter > 0) {
        f[kRoundness] += weight * 4.0 * std::numbers::pi * std::abs(area) / (perimeter * perimeter);
    }
    const auto corners = sharpestCorners(outline);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        f[kCorner1 + k] += weight * corners[k];
    }
    return true;
}

// The outline between point `anchor` and the point from `from` to `to` that comes closest to it
// (the first of equals).
Closure closestTo(std::span<const Vec2> points, double spacing, std::size_t anchor,
                  std::size_t from, std::size_t to) {
    std::size_t nearest = from;
    double best = -1;
    for (std::size_t i = from; i <= to; ++i) {
        const double d2 = squaredDistance(points[i], points[anchor]);
        if (best < 0 || d2 < best) {
            best = d2;
            nearest = i;
        }
    }
    Closure closure;
    closure.start = std::min(anchor, nearest);
    closure.end = std::max(anchor, nearest);
    const double path = static_cast<double>(closure.end - closure.start) * spacing;
    closure.gap = path > 0 ? distance(points[closure.start], points[closure.end]) / path : 1;
    return closure;
}

// The outline rotated onto its principal axes and scaled to unit spread along each (a wide
// rectangle becomes a square, an ellipse a circle), with the path length from its first point to
// each point and round to the first again, and the gap between its ends over its path.
struct WhitenedLoop {
    std::array<Vec2, 2 * kResampledPoints> points;
    std::array<double, 2 * kResampledPoints + 1> walked;
    std::size_t count = 0;
    double gap = 0;
    double perimeter = 0;
    double elongation = 0;  // log of the ratio of the principal spreads
};

// Nothing when the outline is degenerate or too elongated.
std::optional<WhitenedLoop> whitenLoop(std::span<const Vec2> loop) {
    if (loop.size() < 4) {
        return std::nullopt;
    }
    Vec2 centre = loop[0] + loop[1];
    for (std::size_t i = 2; i < loop.size(); ++i) {
        centre = centre + loop[i];
    }
    centre = centre * (1.0 / static_cast<double>(loop.size()));
    double cxx = 0;
    double cxy = 0;
    double cyy = 0;
    for (const Vec2 p : loop) {
        const Vec2 d = p - centre;
        cxx += d.x * d.x;
        cxy += d.x * d.y;
        cyy += d.y * d.y;
    }
    // Principal axes of the 2x2 covariance, in closed form.
    const double mean = 0.5 * (cxx + cyy);
    const double half = std::sqrt(0.25 * (cxx - cyy) * (cxx - cyy) + cxy * cxy);
    const double major = mean + half;
    const double minor = mean - half;
    if (!(minor > 0) || major > kMaxElongation * kMaxElongation * minor) {
        return std::nullopt;
    }
    // The major axis (c, s) straight from the matrix: (major - cyy, cxy) is an eigenvector,
    // unless the matrix is already diagonal.
    double c = 1;
    double s = 0;
    if (cxy != 0) {
        const double ex = major - cyy;
        const double norm = std::sqrt(ex * ex + cxy * cxy);
        c = ex / norm;
        s = cxy / norm;
    } else if (cyy > cxx) {
        c = 0;
        s = 1;
    }
    const double toMajor = 1.0 / std::sqrt(major);
    const double toMinor = 1.0 / std::sqrt(minor);
    auto whiten = [&](Vec2 p) {
        const Vec2 d = p - centre;
        return Vec2{(c * d.x + s * d.y) * toMajor, (-s * d.x + c * d.y) * toMinor};
    };
    WhitenedLoop w;
    w.count = std::min(loop.size(), w.points.size());
    w.points[0] = whiten(loop[0]);
    w.walked[0] = 0;
    double run = 0;
    for (std::size_t i = 1; i < w.count; ++i) {
        w.points[i] = whiten(loop[i]);
        run += distance(w.points[i - 1], w.points[i]);
        w.walked[i] = run;
    }
    if (!(run > 0)) {
        return std::nullopt;
    }
    const double closingGap = distance(w.points[w.count - 1], w.points[0]);
    w.gap = closingGap / run;
    w.perimeter = run + closingGap;
    w.walked[w.count] = w.perimeter;
    w.elongation = 0.5 * std::log(major / minor);
    return w;
}

}  // namespace

Closure findClosure(std::span<const Vec2> points, double spacing) {
    const std::size_t n = points.size();
    if (n < 4) {
        return {};
    }
    const auto shortestLoop =
        static_cast<std::size_t>(kShortestLoopShare * static_cast<double>(n - 1));
    return closestTo(points, spacing, 0, shortestLoop, n - 1);
}

Closure findClosureBeforeEnd(std::span<const Vec2> points, double spacing) {
    const std::size_t n = points.size();
    if (n < 4) {
        return {};
    }
    const double last = static_cast<double>(n - 1);
    const auto shortestLoop = static_cast<std::size_t>(kShortestLoopShare * last);
    const auto longestLeadIn =
        std::min(static_cast<std::size_t>(kLongestLeadInShare * last), n - 1 - shortestLoop);
    return closestTo(points, spacing, n - 1, 0, longestLeadIn);
}

std::optional<double> closedOutlineGap(std::span<const Vec2> loop) {
    const std::optional<WhitenedLoop> w = whitenLoop(loop);
    if (!w) {
        return std::nullopt;
    }
    return w->gap;
}

std::optional<ClosedFeatures> closedShapeFeatures(std::span<const Vec2> loop) {
    const std::optional<WhitenedLoop> w = whitenLoop(loop);
    if (!w) {
        return std::nullopt;
    }
    // Turning all the way round the outline, the turns where its ends meet included, before any
    // whitening: one whole turn for a simple closed shape wherever it starts and whichever way
    // round it goes, none for a figure of eight, two for a loop drawn inside another.
    double turning = pathTurning(loop);
    const std::size_t last = loop.size() - 1;
    const Vec2 lastStep = loop[last] - loop[last - 1];
    const Vec2 firstStep = loop[1] - loop[0];
    const Vec2 closing = loop[0] - loop[last];
    // A closing chord as short as a step points anywhere (the end lands a pixel or two beside
    // the start): turning through it could add a whole turn either way, so the turn is taken
    // straight from the last step to the first.
    const double step = 0.5 * (length(lastStep) + length(firstStep));
    if (length(closing) > kShortClosingChord * step) {
        turning += turnAngle(lastStep, closing) + turnAngle(closing, firstStep);
    } else {
        turning += turnAngle(lastStep, firstStep);
    }
    const double perimeter = w->perimeter;
    // Around the outline and back to its first point, which ends it again.
    std::array<Vec2, kOutlinePhases * kOutlinePoints + 1> fine;
    resampleLoop(std::span<const Vec2>(w->points.data(), w->count),
                 std::span<const double>(w->walked.data(), w->count + 1), fine);
    ClosedFeatures f{};
    for (std::size_t phase = 0; phase < kOutlinePhases; ++phase) {
        std::array<Vec2, kOutlinePoints + 1> outline;
        for (std::size_t i = 0; i <= kOutlinePoints; ++i) {
            outline[i] = fine[(kOutlinePhases * i + phase) % (fine.size() - 1)];
        }
        if (!addOutlineMeasures(outline, perimeter, 1.0 / kOutlinePhases, f)) {
            return std::nullopt;
        }
    }
    f[kClosureGap] = w->gap;
    f[kTurns] = std::abs(turning) / kTwoPi;
    f[kElongation] = w->elongation;
    return f;
}

}  // namespace gestures::detail
