// SPDX-License-Identifier: MIT
#include "gestures/detail/straight_stroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "gestures/detail/stroke_resampling.h"
#include "gestures/standard_gestures.h"

namespace gestures::detail {
namespace {

// A pen landing or lifting often leaves a small hook at one end of a line that says nothing
// about the line the person meant; this share of the path, at whichever end bends more, is left
// out. Only one end: a bracket's serifs and a brace's curled tips bend both.
constexpr double kHookShare = 0.08;

// The ends whose direction is compared with the chord's: this many points, about a tenth of
// the stroke's path.
constexpr std::size_t kEndPoints = 2;

// Points per step of the coarse walk that measures straightness.
constexpr std::size_t kCoarseStep = 3;

// Neighbours on either side averaged into each point of that walk.
constexpr std::size_t kSmoothing = 1;

// Points in a row whose distances from the fitted bow are averaged into the bend. Five rather
// than three: a pointer's jitter averages out further while a brace's kink, which spans several
// points, does not. The bend limit learnt from straight strokes fell from 0.029 to 0.015, and on
// recording sets left out (`loo-eval --seeds 4`) the share of other shapes accepted from 0.60 %
// to 0.52 % (narrow braces taken for down strokes), with every line cell as it was.
constexpr std::size_t kBendRun = 5;

struct Body {
    std::size_t first;
    std::size_t last;
};

// The offsets of points `first` to `last` across their chord, over the chord's length, and the
// width of the band they span.
struct Profile {
    Vec2 chord{0, 0};
    double chordLength = 0;
    double spread = 0;
};

Profile profileOf(std::span<const Vec2> points, Body body) {
    Profile p;
    p.chord = points[body.last] - points[body.first];
    p.chordLength = length(p.chord);
    if (!(p.chordLength > 0)) {
        return p;
    }
    double low = 0;
    double high = 0;
    for (std::size_t i = body.first + 1; i < body.last; ++i) {
        const double side = cross(points[i] - points[body.first], p.chord);
        low = std::min(low, side);
        high = std::max(high, side);
    }
    p.spread = (high - low) / (p.chordLength * p.chordLength);
    return p;
}

// The largest distance of the body from the parabola across its chord that fits it best (least
// squares), over the chord's length. A parabola holds a bow of either sign and a tilt, so what
// is left is bending in places.
double bendOf(std::span<const Vec2> points, Body body, const Profile& p) {
    const Vec2 along = p.chord * (1.0 / (p.chordLength * p.chordLength));
    // Normal equations of y = a + b x + c x^2 over the points' (along, across) coordinates.
    std::array<double, 5> xPowers{};  // sums of x^0 .. x^4
    std::array<double, 3> xy{};       // sums of y, x y, x^2 y
    const std::size_t count = body.last - body.first + 1;
    std::array<Vec2, kResampledPoints> xs;
    const std::size_t used = std::min(count, xs.size());
    for (std::size_t k = 0; k < used; ++k) {
        const Vec2 d = points[body.first + k] - points[body.first];
        const double x = d.x * along.x + d.y * along.y;
        const double y = cross(d, p.chord) / (p.chordLength * p.chordLength);
        xs[k] = {x, y};
        double power = 1;
        for (std::size_t j = 0; j < 5; ++j) {
            xPowers[j] += power;
            if (j < 3) {
                xy[j] += power * y;
            }
            power *= x;
        }
    }
    // Cramer's rule on the symmetric 3x3 system.
    const auto det3 = [](const std::array<double, 9>& m) {
        return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
               m[2] * (m[3] * m[7] - m[4] * m[6]);
    };
    const std::array<double, 9> m = {xPowers[0], xPowers[1], xPowers[2], xPowers[1], xPowers[2],
                                     xPowers[3], xPowers[2], xPowers[3], xPowers[4]};
    const double d = det3(m);
    if (!(std::abs(d) > 1e-12)) {
        return 1;
    }
    std::array<double, 3> coefficient{};
    for (std::size_t c = 0; c < 3; ++c) {
        std::array<double, 9> mc = m;
        for (std::size_t r = 0; r < 3; ++r) {
            mc[r * 3 + c] = xy[r];
        }
        coefficient[c] = det3(mc) / d;
    }
    // The residual is averaged over a run of neighbouring points: a pointer's jitter flips from
    // point to point and averages out, a bump or a serif does not.
    std::array<double, kResampledPoints> residual{};
    double worst = 0;
    for (std::size_t k = 0; k < used; ++k) {
        const double x = xs[k].x;
        residual[k] = xs[k].y - (coefficient[0] + x * (coefficient[1] + x * coefficient[2]));
        if (k + 1 >= kBendRun) {
            double run = 0;
            for (std::size_t j = k + 1 - kBendRun; j <= k; ++j) {
                run += residual[j];
            }
            worst = std::max(worst, std::abs(run) / static_cast<double>(kBendRun));
        }
    }
    return worst;
}

// The body's path walked in steps of a few points, over which a pointer's jitter across the line
// cancels out while a brace's bump or a bracket's serif still adds its length. Each point is
// taken as the mean of it and its neighbours on either side: some pointers' samples jitter back
// and forth along the line they draw, doubling the path back on itself for a point or two, where
// an arrow's head runs back along its shaft for many.
double coarsePath(std::span<const Vec2> points, Body body) {
    const auto smoothed = [&](std::size_t i) {
        if (i < body.first + kSmoothing || i + kSmoothing > body.last) {
            return points[i];
        }
        Vec2 sum{0, 0};
        for (std::size_t j = i - kSmoothing; j <= i + kSmoothing; ++j) {
            sum = sum + points[j];
        }
        return sum * (1.0 / static_cast<double>(2 * kSmoothing + 1));
    };
    double path = 0;
    Vec2 from = smoothed(body.first);
    for (std::size_t i = body.first + kCoarseStep; i <= body.last; i += kCoarseStep) {
        const Vec2 to = smoothed(i);
        path += distance(from, to);
        from = to;
    }
    return path + distance(from, points[body.last]);
}

}  // namespace

LineFeatures measureLine(std::span<const Vec2> points, const LineLimits* limits) {
    LineFeatures f;
    if (points.size() < 3) {
        return f;
    }
    const std::size_t last = points.size() - 1;
    const auto hook = static_cast<std::size_t>(kHookShare * static_cast<double>(last) + 0.5);
    // The body is the stroke without the hook at whichever end leaves the narrower band.
    const Body withoutTail{0, last - hook};
    const Body withoutHead{hook, last};
    const Profile tailCut = profileOf(points, withoutTail);
    const Profile headCut = profileOf(points, withoutHead);
    const bool cutHead =
        headCut.chordLength > 0 && (!(tailCut.chordLength > 0) || headCut.spread < tailCut.spread);
    const Body body = cutHead ? withoutHead : withoutTail;
    const Profile& p = cutHead ? headCut : tailCut;
    if (!(p.chordLength > 0)) {
        return f;
    }
    f.straightness = p.chordLength / coarsePath(points, body);
    f.spread = p.spread;
    f.chord = p.chordLength;
    f.angleDegrees = std::atan2(p.chord.y, p.chord.x) * 180.0 / std::numbers::pi;
    const Vec2 chord = points[last] - points[0];
    const double head = std::abs(turnAngle(chord, points[kEndPoints] - points[0]));
    const double tail = std::abs(turnAngle(chord, points[last] - points[last - kEndPoints]));
    f.endTurnDegrees = std::min(head, tail) * 180.0 / std::numbers::pi;
    const bool worthBending =
        limits == nullptr ||
        (f.straightness >= limits->minStraightness && f.spread <= limits->maxSpread &&
         f.endTurnDegrees <= limits->maxEndTurnDegrees && f.chord >= limits->minChordPixels);
    f.bend = worthBending ? bendOf(points, body, p) : std::numeric_limits<double>::infinity();
    return f;
}

LineMiss lineMiss(const LineFeatures& line, const LineLimits& limits) {
    if (line.chord < limits.minChordPixels) {
        return LineMiss::TooShort;
    }
    if (line.straightness < limits.minStraightness) {
        return LineMiss::NotStraight;
    }
    if (line.spread > limits.maxSpread) {
        return LineMiss::TooWide;
    }
    if (line.bend > limits.maxBend) {
        return LineMiss::Bent;
    }
    if (line.endTurnDegrees > limits.maxEndTurnDegrees) {
        return LineMiss::BothEndsTurn;
    }
    return LineMiss::None;
}

std::optional<GestureId> classifyLine(const LineFeatures& line, const LineLimits& limits) {
    if (lineMiss(line, limits) != LineMiss::None) {
        return std::nullopt;
    }
    // The straight gesture nearest in direction, if within the tolerance of its axis.
    for (const StandardGesture& g : kStandardGestures) {
        if (g.form != StrokeForm::Straight) {
            continue;
        }
        const double off = std::remainder(line.angleDegrees - g.directionDegrees, 360.0);
        if (std::abs(off) <= limits.maxAxisAngleDegrees) {
            return g.id;
        }
    }
    return std::nullopt;
}

}  // namespace gestures::detail
