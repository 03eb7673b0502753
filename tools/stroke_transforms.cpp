// SPDX-License-Identifier: MIT
#include "tools/stroke_transforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tools {
namespace {

// Makes altered copies of a stroke by moving, reordering, repeating or dropping its points, while
// the stroke passed in stays as it was. Rotating and scaling work about the centre of the bounding
// box, and bowing measures each point's place within that box. The copies that go round again
// first get a closed outline from startShiftedStroke with no shift, then append points with later
// times. The hook is sized by the path's length, and scaling the first leg depends on the corner
// that farthestFromChord finds.
struct Centre {
    double x = 0;
    double y = 0;
};

struct Box {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

// An empty stroke gives a box of zeros, so boxCentre gives the origin for it.
Box boxOf(const gestures::Stroke& stroke) {
    if (stroke.empty()) {
        return {};
    }
    // Starts from the first point rather than from zeros, which would stretch the box to the
    // origin for a stroke lying away from it.
    Box b{stroke[0].x, stroke[0].x, stroke[0].y, stroke[0].y};
    for (const auto& p : stroke) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

Centre boxCentre(const gestures::Stroke& stroke) {
    const Box b = boxOf(stroke);
    return {0.5 * (b.minX + b.maxX), 0.5 * (b.minY + b.maxY)};
}

double gap(const gestures::StrokePoint& a, const gestures::StrokePoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double pathLength(const gestures::Stroke& stroke) {
    double path = 0;
    // Starting at 1 gives 0 for an empty stroke or a single point without ever computing `size() -
    // 1`.
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        path += gap(stroke[i - 1], stroke[i]);
    }
    return path;
}

}  // namespace

gestures::Stroke reversedStroke(const gestures::Stroke& stroke) {
    gestures::Stroke out(stroke.rbegin(), stroke.rend());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The times keep their original order while the points swap: times 0, 10, 50 stay 0, 10,
        // 50, so the pauses do not move with the points they belonged to.
        out[i].t = stroke[i].t;
    }
    return out;
}

gestures::Stroke startShiftedStroke(const gestures::Stroke& stroke, double fraction) {
    if (stroke.size() < 4) {
        return stroke;
    }
    // Distance walked up to each point, so that shares of the way round go by length and not by
    // sample count, which depends on drawing speed.
    std::vector<double> along(stroke.size(), 0.0);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        along[i] = along[i - 1] + gap(stroke[i - 1], stroke[i]);
    }
    const double total = along.back();
    // Where the stroke comes closest back to its start, over the last 40% of its path.
    std::size_t end = stroke.size() - 1;
    double best = -1;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        // Without this bound the start itself, at distance 0 from itself, would win at once.
        if (along[i] < 0.6 * total) {
            continue;
        }
        const double d = gap(stroke[i], stroke[0]);
        if (best < 0 || d < best) {
            best = d;
            end = i;
        }
    }
    // Measured on the outline only, not on the overshoot: with 400 to the closing point and a
    // fraction of 0.25, drawing begins at the first point at least 100 along.
    const double target = fraction * along[end];
    std::size_t start = 0;
    while (start < end && along[start] < target) {
        ++start;
    }
    gestures::Stroke out;
    out.reserve(end + 2);
    for (std::size_t i = start; i <= end; ++i) {
        out.push_back(stroke[i]);
    }
    // Goes on from the original start up to and including the new one, which closes the copy. With
    // a fraction of 0 this adds just the first point again. The `i < end` test keeps the point at
    // `end` from being added twice when the start has moved all the way there.
    for (std::size_t i = 0; i <= start && i < end; ++i) {
        out.push_back(stroke[i]);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The copy can be one point longer than the stroke, when `end` is its last point; the
        // index is then held at the last time, which is used twice.
        out[i].t = stroke[std::min(i, stroke.size() - 1)].t;
    }
    return out;
}

gestures::Stroke rotatedStroke(const gestures::Stroke& stroke, double degrees) {
    const Centre c = boxCentre(stroke);
    const double a = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(a);
    const double sn = std::sin(a);
    gestures::Stroke out = stroke;
    for (auto& p : out) {
        // Both offsets are taken before either coordinate changes, since the new y needs the old
        // x.
        const double dx = p.x - c.x;
        const double dy = p.y - c.y;
        p.x = c.x + cs * dx - sn * dy;
        p.y = c.y + sn * dx + cs * dy;
    }
    return out;
}

gestures::Stroke scaledStroke(const gestures::Stroke& stroke, double sx, double sy) {
    const Centre c = boxCentre(stroke);
    gestures::Stroke out = stroke;
    for (auto& p : out) {
        p.x = c.x + (p.x - c.x) * sx;
        p.y = c.y + (p.y - c.y) * sy;
    }
    return out;
}

gestures::Stroke bowedStroke(const gestures::Stroke& stroke, BoxSide side, double amount) {
    const Box b = boxOf(stroke);
    const double width = b.maxX - b.minX;
    const double height = b.maxY - b.minY;
    // A box without width or height would mean dividing by zero below. Written as a negation so
    // that a NaN is caught too.
    if (!(width > 0) || !(height > 0)) {
        return stroke;
    }
    gestures::Stroke out = stroke;
    for (auto& p : out) {
        // Where the point lies in the box, 0 to 1 from its left and from its top.
        const double u = (p.x - b.minX) / width;
        const double v = (p.y - b.minY) / height;
        switch (side) {
            case BoxSide::Right:
                // With amount 0.2 and width 100, a point halfway down the right side moves 20, one
                // in the middle of the box 10, and the corners stay, as the sine is 0 at v = 0 and
                // v = 1.
                p.x += amount * width * u * std::sin(std::numbers::pi * v);
                break;
            case BoxSide::Left:
                p.x -= amount * width * (1 - u) * std::sin(std::numbers::pi * v);
                break;
            case BoxSide::Bottom:
                p.y += amount * height * v * std::sin(std::numbers::pi * u);
                break;
            case BoxSide::Top:
                p.y -= amount * height * (1 - v) * std::sin(std::numbers::pi * u);
                break;
        }
    }
    return out;
}

gestures::Stroke lappedStroke(const gestures::Stroke& stroke, int laps) {
    // The outline from the start to where it comes closest back, as the start-shifted copy with
    // no shift finds it, then drawn again from where it ended.
    const gestures::Stroke outline = startShiftedStroke(stroke, 0);
    gestures::Stroke out = outline;
    // The extra 10 separates the laps: with times from 0 to 400 the period is 410, so the second
    // lap starts at 410, later than the first one's last point.
    const double period = outline.empty() ? 0 : outline.back().t - outline.front().t + 10;
    for (int lap = 1; lap < laps; ++lap) {
        for (gestures::StrokePoint p : outline) {
            p.t += period * lap;
            out.push_back(p);
        }
    }
    return out;
}

gestures::Stroke overshotStroke(const gestures::Stroke& stroke, double share, double degrees) {
    const gestures::Stroke outline = startShiftedStroke(stroke, 0);
    gestures::Stroke out = outline;
    if (outline.size() < 2) {
        return out;
    }
    const double length = pathLength(outline);
    const double resumed = outline.back().t + 10 - outline.front().t;
    const double c = std::cos(degrees * std::numbers::pi / 180.0);
    const double s = std::sin(degrees * std::numbers::pi / 180.0);
    // Refers to `outline`, not `out`, whose growth could move its points and leave the reference
    // dangling.
    const gestures::StrokePoint& from = outline.front();
    double run = 0;
    // Begins at 1 because the closed outline already ends on its start. The length is tested
    // before a point is added, so the last one may pass the share: for 40 units and gaps of 15,
    // three points reach 45.
    for (std::size_t i = 1; i < outline.size() && run < share * length; ++i) {
        run += gap(outline[i - 1], outline[i]);
        const double dx = outline[i].x - from.x;
        const double dy = outline[i].y - from.y;
        out.push_back({from.x + c * dx - s * dy, from.y + s * dx + c * dy, outline[i].t + resumed});
    }
    return out;
}

gestures::Stroke jumpedStroke(const gestures::Stroke& stroke, double from, double to) {
    const auto n = static_cast<double>(stroke.size());
    // Both shares are cut down to whole indices and must not be negative. For 40 points, 0.25 and
    // 0.5 give 10 and 20, so points 11 to 19 go.
    const auto first = static_cast<std::size_t>(from * n);
    const auto last = static_cast<std::size_t>(to * n);
    gestures::Stroke out;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        if (i <= first || i >= last) {
            out.push_back(stroke[i]);
        }
    }
    return out;
}

gestures::Stroke hookedStroke(const gestures::Stroke& stroke, double share, double degrees) {
    const double path = pathLength(stroke);
    if (!(path > 0)) {
        return stroke;
    }
    // The direction the stroke leaves its start in: towards its first point this share of the
    // path along, past the jitter of the first few samples.
    constexpr double kLeavingShare = 0.03;
    // Ends at the last point at the latest; a path longer than 0 guarantees that there are at
    // least two.
    std::size_t ahead = 1;
    for (double walked = 0; ahead + 1 < stroke.size(); ++ahead) {
        walked += gap(stroke[ahead - 1], stroke[ahead]);
        if (walked >= kLeavingShare * path) {
            break;
        }
    }
    const double leaving = gap(stroke[0], stroke[ahead]);
    if (!(leaving > 0)) {
        return stroke;
    }
    // Walked backwards from the start, against that direction, turning between steps; drawn
    // forwards, the hook turns through `degrees` and its last step runs into the stroke along
    // that direction.
    constexpr int kSteps = 8;
    const double step = share * path / kSteps;
    // Eight steps have seven turns between them, so 70 degrees gives 10 a turn. The sign is
    // negative because the hook is built backwards.
    const double turn = -degrees * std::numbers::pi / 180.0 / (kSteps - 1);
    const double cs = std::cos(turn);
    const double sn = std::sin(turn);
    double ux = (stroke[0].x - stroke[ahead].x) / leaving;
    double uy = (stroke[0].y - stroke[ahead].y) / leaving;
    gestures::Stroke out(kSteps, stroke[0]);
    gestures::StrokePoint at = stroke[0];
    // Filled from the back: the slot next to the stroke gets the first step, slot 0 the hook's far
    // end. Each point is stored before the direction turns, which keeps the last drawn step in
    // line with the stroke.
    for (int j = kSteps - 1; j >= 0; --j) {
        at.x += step * ux;
        at.y += step * uy;
        out[static_cast<std::size_t>(j)] = at;
        const double nx = cs * ux - sn * uy;
        uy = sn * ux + cs * uy;
        ux = nx;
    }
    out.insert(out.end(), stroke.begin(), stroke.end());
    return out;
}

std::size_t farthestFromChord(const gestures::Stroke& stroke) {
    if (stroke.size() < 3) {
        return 0;
    }
    const gestures::StrokePoint& a = stroke.front();
    const gestures::StrokePoint& b = stroke.back();
    const double cx = b.x - a.x;
    const double cy = b.y - a.y;
    const double chord = std::hypot(cx, cy);
    // Only points between the ends are candidates, and on a tie the earliest wins. For ends (0,0)
    // and (10,0), the point (4,3) gives |10 * 3 - 0 * 4| / 10 = 3.
    std::size_t corner = 0;
    double farthest = -1;
    for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
        const double dx = stroke[i].x - a.x;
        const double dy = stroke[i].y - a.y;
        // With the ends together, the distance from the start.
        const double d = chord > 0 ? std::abs(cx * dy - cy * dx) / chord : std::hypot(dx, dy);
        if (d > farthest) {
            farthest = d;
            corner = i;
        }
    }
    return corner;
}

gestures::Stroke firstLegScaledStroke(const gestures::Stroke& stroke, double factor) {
    const std::size_t corner = farthestFromChord(stroke);
    gestures::Stroke out = stroke;
    // The corner and all points after it stay put, so the legs still meet. A stroke of fewer than
    // three points has corner 0 and comes back unchanged.
    for (std::size_t i = 0; i < corner; ++i) {
        out[i].x = stroke[corner].x + factor * (stroke[i].x - stroke[corner].x);
        out[i].y = stroke[corner].y + factor * (stroke[i].y - stroke[corner].y);
    }
    return out;
}

}  // namespace tools
