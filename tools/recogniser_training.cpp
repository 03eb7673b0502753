// SPDX-License-Identifier: MIT
#include "tools/recogniser_training.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "gestures/detail/stroke_analysis.h"
#include "gestures/detail/stroke_resampling.h"
#include "gestures/main_window_gestures.h"
#include "gestures/standard_gestures.h"
#include "tools/stroke_transforms.h"

namespace tools {
namespace {

using gestures::detail::RecogniserModel;
using gestures::detail::StrokeKind;

double quantile(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double t = position - static_cast<double>(below);
    return values[below] * (1 - t) + values[above] * t;
}

std::optional<gestures::detail::LineFeatures> measure(const gestures::Stroke& s) {
    const auto resampled = gestures::detail::resampleStroke(s);
    if (!resampled) {
        return std::nullopt;
    }
    return gestures::detail::measureLine(resampled->points);
}

// A limit beyond nearly all straight strokes, but no further than halfway to the rejected
// strokes that come closest (`rejects`, where a lower value is more line-like).
double capBelowRejects(double lineLimit, double margin, const std::vector<double>& rejects,
                       double keptQuantile) {
    double limit = lineLimit * margin;
    if (!rejects.empty()) {
        const double nearestReject = quantile(rejects, 1 - keptQuantile);
        if (nearestReject > lineLimit) {
            limit = std::min(limit, 0.5 * (lineLimit + nearestReject));
        }
    }
    return limit;
}

gestures::detail::LineLimits learnLineLimits(std::span<const LabelledStroke> human,
                                             std::span<const LabelledStroke> lines,
                                             const TrainingSettings& settings) {
    gestures::detail::LineLimits limits;
    std::vector<double> straightness;
    std::vector<double> spread;
    std::vector<double> bend;
    std::vector<double> endTurn;
    for (const LabelledStroke& s : lines) {
        // Drawn backwards a line's hook comes first.
        for (const gestures::Stroke& copy : {s.points, reversedStroke(s.points)}) {
            if (const auto f = measure(copy)) {
                straightness.push_back(f->straightness);
                spread.push_back(f->spread);
                bend.push_back(f->bend);
                endTurn.push_back(f->endTurnDegrees);
            }
        }
    }
    if (spread.empty()) {
        return limits;
    }
    limits.minStraightness =
        quantile(straightness, 1 - settings.keptQuantile) - settings.straightnessMargin;
    // The rejected strokes that would pass as lines but for their spread or bend: braces and
    // brackets, drawn as they were and narrower.
    gestures::detail::LineLimits anyShape = limits;
    anyShape.maxSpread = std::numeric_limits<double>::infinity();
    anyShape.maxBend = std::numeric_limits<double>::infinity();
    anyShape.maxEndTurnDegrees = std::numeric_limits<double>::infinity();
    std::vector<double> rejectSpread;
    std::vector<double> rejectBend;
    std::vector<double> rejectEndTurn;
    for (const LabelledStroke& s : human) {
        if (s.expected) {
            continue;
        }
        for (const gestures::Stroke& copy : {s.points, scaledStroke(s.points, kSqueezes[0], 1),
                                             scaledStroke(s.points, 1, kSqueezes[0])}) {
            if (const auto f = measure(copy); f && gestures::detail::classifyLine(*f, anyShape)) {
                rejectSpread.push_back(f->spread);
                rejectBend.push_back(f->bend);
                rejectEndTurn.push_back(f->endTurnDegrees);
            }
        }
    }
    limits.maxSpread =
        capBelowRejects(quantile(spread, settings.keptQuantile), settings.lineSpreadMargin,
                        rejectSpread, settings.keptQuantile);
    limits.maxBend = capBelowRejects(quantile(bend, settings.keptQuantile), settings.lineBendMargin,
                                     rejectBend, settings.keptQuantile);
    limits.maxEndTurnDegrees =
        capBelowRejects(quantile(endTurn, settings.keptQuantile), settings.lineEndTurnMargin,
                        rejectEndTurn, settings.keptQuantile);
    return limits;
}

// The copies of a human stroke the classifier learns from, each with the class it belongs to:
// the stroke as drawn, backwards, from other start points, tilted, with a hook before its start,
// bowed and squeezed, one that closes run on past its start, and a check with a longer first
// leg too. Otherwise every shape gets the same copies, so that no way of drawing becomes a sign
// of a gesture by itself; a check drawn backwards is no check and learns as a shape of its own.
struct TrainingCopy {
    gestures::Stroke points;
    std::string shape;
    std::optional<gestures::GestureId> gesture;
};

// A pen that lands already moving leaves a hook before the stroke, curling either way, of a size
// and turn that vary from stroke to stroke: every stroke is learnt with one each way, of a size
// and turn between these limits. Set G's people begin many checks with an upward curl or a tick;
// learnt without hooks, most of those were taken for v's. On recording sets left out
// (`loo-eval --seeds 4`) the mean of the cells' mean recall rose from 0.9880 to 0.9891 (to
// 0.9888-0.9895 with other draws of the hooks' sizes) and G's checks as drawn from 0.65 to 0.75,
// while the share of the other shapes accepted rose from 0.51 % to 0.55 %. Hooks at the end as
// well did worse; hooks of one fixed size did better with some seeds and worse with others.
constexpr double kLeastHookShare = 0.03;
constexpr double kMostHookShare = 0.09;
constexpr double kLeastHookDegrees = 60;
constexpr double kMostHookDegrees = 150;

// A number from 0 to 1 for each thing drawn for a copy of a stroke, from the stroke's own
// coordinates rather than a random sequence, so that a stroke's copies depend neither on the
// order of the data nor on the strokes before it.
class StrokeDraws {
public:
    explicit StrokeDraws(const gestures::Stroke& stroke) {
        // FNV-1a over the coordinates' bits.
        for (const gestures::StrokePoint& p : stroke) {
            for (const double v : {p.x, p.y}) {
                hash_ ^= std::bit_cast<std::uint64_t>(v);
                hash_ *= 1099511628211ULL;
            }
        }
    }
    // Which ten bits each draw takes: of the hash for the first five, of the hash mixed once
    // more for the rest.
    enum Draw {
        BowSide = 1,
        HookShare = 2,
        FirstLeg = 3,
        HookDegrees = 4,
        BowAmount = 5,
        Overshoot = 6,
        OvershootTurn = 7,
    };
    [[nodiscard]] double operator()(Draw d) const {
        // The hash holds only five good draws: its lowest ten bits follow only the coordinates'
        // lowest mantissa bits, which whole pixels leave at zero, and only four bits lie above
        // the fifth draw. The mixing is splitmix64's finaliser.
        std::uint64_t bits = hash_;
        if (d > BowAmount) {
            bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
            bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
            bits ^= bits >> 31;
        }
        const int slot = d > BowAmount ? d - BowAmount : d;
        return static_cast<double>((bits >> (10 * slot)) % 1024) / 1023.0;
    }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

struct Hook {
    double share;
    double degrees;
};

Hook hookFor(const StrokeDraws& draw) {
    return {kLeastHookShare + (kMostHookShare - kLeastHookShare) * draw(StrokeDraws::HookShare),
            kLeastHookDegrees +
                (kMostHookDegrees - kLeastHookDegrees) * draw(StrokeDraws::HookDegrees)};
}

// The stroke with the hook before its start, curling one way and then the other.
std::array<gestures::Stroke, 2> hookedEitherWay(const gestures::Stroke& stroke, const Hook& hook) {
    return {hookedStroke(stroke, hook.share, -hook.degrees),
            hookedStroke(stroke, hook.share, hook.degrees)};
}

// People differ most in a check's first leg: set G's people draw it about half as long as the
// second, the other sets' about a third, and learnt from the others alone the networks took
// most of G's checks for v's, whose legs are alike. Every check is also learnt with its first
// leg drawn longer by a factor between these two, but never so long that its start rises above
// this share of its end's height over the corner: the start of a v's first leg rises as high as
// its end. (Chosen after looking at G's misses, so set G's figures left out flatter it.) On
// recording sets left out (`loo-eval --seeds 4`, three networks each) G's checks as drawn rose
// from 0.73 to 0.80 and the mean of the cells' mean recall from 0.9899 to 0.9905, while the
// share of the other shapes accepted rose from 0.557 % to 0.566 % (and of our scribbles from
// 2.7 % to 2.9 %, more of the smooth walks taken for checks). Letting the start rise to 0.6 or
// 0.8 of the end took as many checks and let more v's pass for checks (0.578 %, 0.597 %);
// factors of 1.2 to 1.6 took fewer (0.78, accepted 0.560 %, scribbles 2.8 %).
constexpr double kLeastFirstLegFactor = 1.3;
constexpr double kMostFirstLegFactor = 1.9;
constexpr double kMostStartRise = 0.5;

// The check with its first leg drawn longer, if it can be by enough to matter.
std::optional<gestures::Stroke> longerFirstLeg(const gestures::Stroke& check,
                                               const StrokeDraws& draw) {
    const std::size_t corner = farthestFromChord(check);
    // Heights over the corner, upwards on the screen.
    const double startRise = check[corner].y - check.front().y;
    const double endRise = check[corner].y - check.back().y;
    double factor = kLeastFirstLegFactor +
                    (kMostFirstLegFactor - kLeastFirstLegFactor) * draw(StrokeDraws::FirstLeg);
    if (startRise > 0) {
        factor = std::min(factor, kMostStartRise * endRise / startRise);
    }
    // A tenth longer or less is what the check was drawn like anyway.
    if (!(factor > 1.1)) {
        return std::nullopt;
    }
    return firstLegScaledStroke(check, factor);
}

// People hold the pen and the page at angles of their own: set D's people tilt their checks
// already, and tilted a further 15 degrees (as loo-eval scores them) one in eight was turned
// away or passed for a line. The networks also learn every stroke, gestures and rejected shapes
// alike, tilted by this much either way, so that a tilt is no sign of a gesture by itself. On
// recording sets left out (`loo-eval --seeds 4`, with the hooked lines below) D's rotated checks
// rose from 0.87 to 0.98 and G's from 0.70 to 0.75, the mean of the cells' mean recall from
// 0.9905 to 0.9912, while the share of the other shapes accepted rose from 0.57 % to 0.59 % (C's
// v's taken for checks). 22.5 degrees did a little worse (0.9911, D rotated 0.965); tilting the
// checks alone, measured before the lines learnt hooks, let more v's pass (0.61 %).
constexpr std::array<double, 2> kWideTiltDegrees = {-30.0, 30.0};

// People draw a side of a square, a triangle or a check as one arc now and then: set F's people
// drew squares with the right side one bulge, which the networks took for circles and
// triangles. Every stroke, gestures and rejected shapes alike, is also learnt with one side of
// its box bowed out by between these shares of the box's size across it, the side drawn from
// the stroke. (Chosen after looking at F's misses, so set F's figures left out flatter it.) On
// recording sets left out (`loo-eval --seeds 4`) F's squares rose from 0.967 to 0.983 in five
// cells and the mean of the cells' mean recall from 0.9912 to 0.9922, with the share of the
// other shapes accepted as it was (0.59 %); but C06's squarish circles are taken for squares
// more often (C start-shifted 0.977 to 0.956). Bows of 0.1 to 0.25 left F04's D-shaped square a
// circle; 0.15 to 0.4 did a little worse (0.9918).
constexpr double kLeastBow = 0.1;
constexpr double kMostBow = 0.35;

gestures::Stroke bowedCopy(const gestures::Stroke& stroke, const StrokeDraws& draw) {
    constexpr std::array<BoxSide, 4> kSides = {BoxSide::Left, BoxSide::Top, BoxSide::Right,
                                               BoxSide::Bottom};
    const auto side =
        std::min<std::size_t>(3, static_cast<std::size_t>(4 * draw(StrokeDraws::BowSide)));
    return bowedStroke(stroke, kSides[side],
                       kLeastBow + (kMostBow - kLeastBow) * draw(StrokeDraws::BowAmount));
}

// People run on past where a closed shape began, a little or a lot (set C's squares by up to a
// quarter of the path, round a corner): the outline judged leaves that out, and the closed
// network is told how much, so that the loop where an x's legs cross is told from a triangle
// that runs on. Every stroke that closes, gestures and rejected shapes alike, is also learnt
// run on past its start by between these shares of its outline, crossing its first side at up
// to this many degrees either way rather than retracing it. On recording sets left out
// (`loo-eval --seeds 4`) the share of the other shapes accepted fell from 0.52 % to 0.48 %
// (C05's x's begun near their crossing were triangles) and the mean of the cells' mean recall
// was 0.9921 before and 0.9922 after. With one draw of the networks, the closed gestures missed
// over all cells but the squeezed ones were 83 before and 87 after; runs on of up to 0.25 missed
// 90, up to 0.15 96, and up to 0.15 retraced 99 (set C's squares and triangles); telling the
// network too how far the part left out strays from the outline kept more x's out but missed
// 106 (triangles begun with a lead-in that crosses, C01's).
constexpr double kLeastOvershoot = 0.03;
constexpr double kMostOvershoot = 0.35;
constexpr double kMostOvershootTurn = 10;

gestures::Stroke overshotCopy(const gestures::Stroke& stroke, const StrokeDraws& draw) {
    return overshotStroke(
        stroke, kLeastOvershoot + (kMostOvershoot - kLeastOvershoot) * draw(StrokeDraws::Overshoot),
        kMostOvershootTurn * (2 * draw(StrokeDraws::OvershootTurn) - 1));
}

// Shapes turned a quarter round, either way (y downwards, a positive angle turns clockwise on
// the screen). Few people's < and > were recorded, hundreds of their ^: a ^ turned is learnt as
// the chevron that points that way, by networks that answer those chevrons; the main window's,
// which answer none, learn no turned ^ (with them, its check drawn flat, 15 degrees above the
// horizontal with a tenth of the path down first, was a line). A semicircle turned is an arc
// like a U or an upside-down U, which is no gesture to any network; without them the networks,
// which had seen no such arc, took a U for a v and an upside-down U for a ^, and the main
// window's took set S's U's squeezed to half their height for checks (S squeezed, one draw:
// 10.3 % of its shapes that are no gesture accepted, 3.6 % with them).
std::vector<LabelledStroke> withTurnedShapes(std::span<const LabelledStroke> human,
                                             std::span<const gestures::GestureId> answered) {
    const auto answers = [&](gestures::GestureId id) {
        return std::find(answered.begin(), answered.end(), id) != answered.end();
    };
    std::vector<LabelledStroke> out(human.begin(), human.end());
    for (const LabelledStroke& s : human) {
        if (s.expected == gestures::sgiChevronUp && answers(gestures::sgiChevronRight) &&
            answers(gestures::sgiChevronLeft)) {
            out.push_back({gestures::sgiChevronRight, s.shape + " turned right", s.person, s.set,
                           rotatedStroke(s.points, 90), s.drawnBy, s.everyGestureOpenOnly});
            out.push_back({gestures::sgiChevronLeft, s.shape + " turned left", s.person, s.set,
                           rotatedStroke(s.points, -90), s.drawnBy, s.everyGestureOpenOnly});
        } else if (s.expected == gestures::sgiSemiCircleLeft ||
                   s.expected == gestures::sgiSemiCircleRight) {
            for (const double degrees : {90.0, -90.0}) {
                out.push_back({std::nullopt, "turned semicircle", s.person, s.set,
                               rotatedStroke(s.points, degrees), s.drawnBy,
                               s.everyGestureOpenOnly});
            }
        }
    }
    return out;
}

// An L and its long form differ only in how long the second leg is against the first: squeezed
// along one leg, the stroke would be learnt as the one it no longer is.
bool toldByLegRatio(const gestures::StandardGesture& g) {
    if (g.form != gestures::StrokeForm::Open) {
        return false;
    }
    return g.family != g.id ||
           std::any_of(gestures::kStandardGestures.begin(), gestures::kStandardGestures.end(),
                       [&](const gestures::StandardGesture& other) {
                           return other.id != g.id && other.family == g.id;
                       });
}

enum class Copies { ForClosureLimit, ForNetworks };

// The entry of the gesture a labelled stroke is; nothing for a shape that is no gesture.
const gestures::StandardGesture* gestureOf(std::optional<gestures::GestureId> id) {
    return id ? gestures::standardGesture(*id) : nullptr;
}

std::vector<TrainingCopy> trainingCopies(const LabelledStroke& s, bool startShifted,
                                         Copies use = Copies::ForNetworks) {
    const gestures::StandardGesture* gesture = gestureOf(s.expected);
    const bool openGesture = gesture && gesture->form == gestures::StrokeForm::Open;
    std::vector<TrainingCopy> copies;
    const auto add = [&](gestures::Stroke points) {
        copies.push_back({std::move(points), s.shape, s.expected});
    };
    add(s.points);
    // Drawn backwards a gesture is what its table entry says; where that is another gesture or
    // none, the copy learns as a shape of its own, so that it is not the gesture drawn forwards.
    if (!gesture || gesture->backwards == gesture->id) {
        add(reversedStroke(s.points));
    } else {
        std::optional<gestures::GestureId> backwards;
        if (gesture->backwards != gestures::sgiNoGesture) {
            backwards = gesture->backwards;
        }
        copies.push_back({reversedStroke(s.points), "reversed " + s.shape, backwards});
    }
    for (const double degrees : kTiltDegrees) {
        add(rotatedStroke(s.points, degrees));
    }
    // Only closed shapes are started elsewhere, not an open gesture that happens to close;
    // open gestures are squeezed like every other shape (with squeezed v's alone, narrowness
    // itself said "no check", and checks drawn narrow or flat by people left out were turned
    // away).
    const bool shiftsStart = startShifted && !openGesture;
    for (const double f : kStartShares) {
        if (!shiftsStart) {
            break;
        }
        const gestures::Stroke shifted = startShiftedStroke(s.points, f);
        add(shifted);
        add(reversedStroke(shifted));
    }
    // Not for the closure limit: the outline read from the start keeps a hook, and the limit
    // would widen to take it in.
    if (use == Copies::ForNetworks) {
        // Not a gesture named by its legs' directions: an L turned by 30 degrees is two
        // thirds of the way to another (or, a long one down and right, to a check), and
        // learnt so it took set G's checks away (left out: 0.82 as drawn without the L's,
        // 0.73 with them tilted so far, 0.82 with them tilted by 15 degrees alone).
        if (!(gesture && gestures::namedByLegDirections(gesture->id))) {
            for (const double degrees : kWideTiltDegrees) {
                add(rotatedStroke(s.points, degrees));
            }
        }
        const StrokeDraws draw(s.points);
        for (gestures::Stroke& hooked : hookedEitherWay(s.points, hookFor(draw))) {
            add(std::move(hooked));
        }
        add(bowedCopy(s.points, draw));
        if (shiftsStart) {
            add(overshotCopy(s.points, draw));
        }
        if (s.expected == gestures::sgiCheck) {
            if (std::optional<gestures::Stroke> longer = longerFirstLeg(s.points, draw)) {
                add(std::move(*longer));
            }
        }
    }
    if (!(gesture && toldByLegRatio(*gesture))) {
        for (const double squeeze : kSqueezes) {
            add(scaledStroke(s.points, squeeze, 1));
            add(scaledStroke(s.points, 1, squeeze));
        }
    }
    return copies;
}

// The classes one network tells apart: one output per gesture and one per rejected shape, so
// that a v has a class of its own to win against the check rather than only a check to doubt.
class Outputs {
public:
    std::size_t of(const std::string& shape, int label) {
        const auto [at, added] = index_.emplace(shape, labels_.size());
        if (added) {
            labels_.push_back(label);
            shapes_.push_back(shape);
        }
        return at->second;
    }
    [[nodiscard]] const std::vector<int>& labels() const { return labels_; }
    [[nodiscard]] const std::vector<std::string>& shapes() const { return shapes_; }

private:
    std::vector<int> labels_;
    std::vector<std::string> shapes_;
    std::map<std::string, std::size_t> index_;
};

bool formIs(std::optional<gestures::GestureId> id, gestures::StrokeForm form) {
    const gestures::StandardGesture* g = gestureOf(id);
    return g && g->form == form;
}

// The limit is learnt from the outline read from the start alone: read from whichever end
// closes tighter, the training people's gestures leave a smaller gap, and the limit learnt from
// them turned away circles that other people stop short.
double gapFromStart(const gestures::detail::StrokeAnalysis& a) {
    return a.closed ? (*a.closed)[gestures::detail::kClosureGap] : 1.0;
}

// The closure limits, learnt from the closed gestures' copies as `measuring` (which takes
// nothing as closed) analyses them.
void learnClosureLimits(std::span<const LabelledStroke> human, const RecogniserModel& measuring,
                        const TrainingSettings& settings, RecogniserModel& model) {
    std::vector<double> closedGaps;
    for (const LabelledStroke& s : human) {
        if (!formIs(s.expected, gestures::StrokeForm::Closed)) {
            continue;
        }
        for (const TrainingCopy& copy : trainingCopies(s, false, Copies::ForClosureLimit)) {
            const gestures::detail::StrokeAnalysis a = gestures::detail::analyseStroke(
                copy.points, measuring, gestures::detail::Readings::Both);
            if (a.kind == StrokeKind::Open) {
                closedGaps.push_back(gapFromStart(a));
            }
        }
    }
    model.maxClosedGap = quantile(closedGaps, settings.keptQuantile) * settings.gapMargin;
    model.maxNearlyClosedGap = model.maxClosedGap * settings.nearlyClosedMargin;
}

// A training copy analysed once with nothing taken as closed, which measures both the closed
// outline (where there is one) and the open inputs; the closure limit then decides which
// network it trains.
struct Analysed {
    gestures::detail::StrokeAnalysis analysis;
    std::string shape;
    std::optional<gestures::GestureId> gesture;
    // Learnt by the open network alone (a stroke of a set given with --every-gesture-open-only).
    bool openNetworkOnly = false;
};

// The synthetic straight strokes as the networks see them: no gesture of theirs.
void analyseLines(std::span<const LabelledStroke> lines, const RecogniserModel& measuring,
                  std::vector<Analysed>& analysed) {
    // Straight strokes turned off the axes are no gesture at all; without them the open network
    // would only have seen the check's long leg as a diagonal stroke.
    for (const LabelledStroke& s : lines) {
        for (const double degrees : {30.0, 45.0, 60.0, 120.0, 135.0, 150.0}) {
            gestures::detail::StrokeAnalysis a = gestures::detail::analyseStroke(
                rotatedStroke(s.points, degrees), measuring, gestures::detail::Readings::Both);
            if (a.kind == StrokeKind::Open) {
                analysed.push_back({std::move(a), "diagonal line", std::nullopt});
            }
        }
    }
    // Straight strokes as they pass the line test, tilted as far as the line test allows and
    // with a hook before the start either way, as every human stroke: the open network judges
    // them too, and must know a line with a hook from a flat check. Without the hooks, the
    // checks learnt tilted by 30 degrees took an up stroke leaning right that begins with a
    // small tick for a check.
    for (const LabelledStroke& s : lines) {
        const auto [hookedOneWay, hookedOtherWay] =
            hookedEitherWay(s.points, hookFor(StrokeDraws(s.points)));
        for (const gestures::Stroke& copy :
             {s.points, reversedStroke(s.points), rotatedStroke(s.points, kTiltDegrees[0]),
              rotatedStroke(s.points, kTiltDegrees[1]), hookedOneWay, hookedOtherWay}) {
            gestures::detail::StrokeAnalysis a =
                gestures::detail::analyseStroke(copy, measuring, gestures::detail::Readings::Both);
            if (a.kind == StrokeKind::Line) {
                analysed.push_back({std::move(a), "straight line", std::nullopt});
            }
        }
    }
}

// The human strokes' training copies.
void analyseHumanStrokes(std::span<const LabelledStroke> human, const RecogniserModel& measuring,
                         double maxClosedGap, std::vector<Analysed>& analysed) {
    for (const LabelledStroke& s : human) {
        // Only a stroke that closes as drawn is drawn again from other start points: cutting an
        // open stroke (an arrow, an x) into a loop would make up shapes nobody draws.
        const gestures::detail::StrokeAnalysis asDrawn =
            gestures::detail::analyseStroke(s.points, measuring, gestures::detail::Readings::Both);
        const bool closes =
            asDrawn.kind == StrokeKind::Open && gapFromStart(asDrawn) <= maxClosedGap;
        for (TrainingCopy& copy : trainingCopies(s, closes)) {
            gestures::detail::StrokeAnalysis a = gestures::detail::analyseStroke(
                copy.points, measuring, gestures::detail::Readings::Both);
            if (a.kind != StrokeKind::Open && a.kind != StrokeKind::Line) {
                continue;
            }
            analysed.push_back(
                {std::move(a), std::move(copy.shape), copy.gesture, s.everyGestureOpenOnly});
        }
    }
}

struct NetworkData {
    Outputs outputs;
    std::vector<NetworkSample> samples;
};

// What a stroke of `gesture` teaches networks that answer only the `answered` gestures: the
// gesture they answer for it (its own, or its family's), or nothing for a shape that is no
// gesture to them.
std::optional<gestures::GestureId> answeredAs(std::optional<gestures::GestureId> gesture,
                                              std::span<const gestures::GestureId> answered) {
    return gesture ? gestures::answerAmong(*gesture, answered) : std::nullopt;
}

// Each network's outputs and its samples, for networks that answer the `answered` gestures. A
// gesture is one output, whichever recordings' names its strokes go by (a v and a chevron drawn
// down are one class, not two that share their strokes' probability); a shape that is no
// gesture is one output of its own, a gesture they do not answer included. The gestures come
// first, in the table's order, so that the outputs do not depend on the order of the data.
std::pair<NetworkData, NetworkData> networkData(const std::vector<Analysed>& analysed,
                                                const RecogniserModel& model,
                                                std::span<const gestures::GestureId> answered) {
    NetworkData closed;
    NetworkData open;
    const auto gestureOutput = [](NetworkData& network, gestures::GestureId id) {
        return network.outputs.of(std::string(gestures::standardGesture(id)->identifier), id);
    };
    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.recordedShapes.empty() || answeredAs(g.id, answered) != g.id) {
            continue;
        }
        if (g.form == gestures::StrokeForm::Closed) {
            gestureOutput(closed, g.id);
        } else if (g.form == gestures::StrokeForm::Open) {
            gestureOutput(open, g.id);
        }
    }
    for (const Analysed& c : analysed) {
        const std::optional<gestures::GestureId> gesture = answeredAs(c.gesture, answered);
        // A stroke that nearly closes trains both networks, as the recogniser asks both.
        // Both readings of the outline learn, as the recogniser may judge either. A set learnt
        // by the open network alone leaves the closed one as it was: set S's closed letters,
        // digits and houses, learnt as closed shapes that are no gesture, tipped some of the
        // protocol's rounded rectangles, started half way round, into circles and triangles.
        const StrokeKind kind = gestures::detail::closureKind(c.analysis, model);
        if (kind != StrokeKind::Open && !c.openNetworkOnly) {
            const std::size_t output =
                formIs(gesture, gestures::StrokeForm::Closed)
                    ? gestureOutput(closed, *gesture)
                    : closed.outputs.of("closed " + c.shape, gestures::detail::kRejectLabel);
            for (const auto& reading : {c.analysis.closed, c.analysis.closedFromEnd}) {
                if (reading &&
                    (*reading)[gestures::detail::kClosureGap] <= model.maxNearlyClosedGap) {
                    closed.samples.push_back({{reading->begin(), reading->end()}, output});
                }
            }
        }
        // The open network judges a stroke that closes too where the closed network finds no
        // closed gesture in it (out and back along a line), so it learns the other strokes that
        // close as well; but not the closed gestures that close, which the closed network
        // answers: learnt as open shapes that are no gesture, they made every arc that goes
        // round further than half a circle one.
        if (kind != StrokeKind::Closed || !formIs(gesture, gestures::StrokeForm::Closed)) {
            // A closed gesture read as an open stroke is no gesture; it learns as a rejected
            // shape of its own.
            const std::size_t output =
                formIs(gesture, gestures::StrokeForm::Open)
                    ? gestureOutput(open, *gesture)
                    : open.outputs.of("open " + c.shape, gestures::detail::kRejectLabel);
            open.samples.push_back({{c.analysis.open.begin(), c.analysis.open.end()}, output});
        }
    }
    return {std::move(closed), std::move(open)};
}

// The closed and open networks that answer the `answered` gestures (`name` says which, should
// the data ask for more outputs than the recogniser evaluates), learnt from the human strokes
// and their copies and from the straight lines. A program's strokes of a gesture stand in for
// people's strokes of it, and teach only networks that answer it: what is no gesture to the
// others is learnt from people. Learnt by the main window's networks as shapes that are no
// gesture, the synthetic long L's down and right took set G's checks tilted by 15 degrees
// (pooled over four draws of the networks left out: 0.64 of them recognised, 0.75 without the
// synthetic strokes). A program's stroke that is no gesture to anyone (a semicircle turned
// into a U) teaches every network.
gestures::detail::ShapeNetworks learnNetworks(std::span<const LabelledStroke> human,
                                              std::span<const LabelledStroke> lines,
                                              const RecogniserModel& measuring,
                                              const RecogniserModel& model,
                                              std::span<const gestures::GestureId> answered,
                                              const std::string& name,
                                              const TrainingSettings& settings) {
    std::vector<LabelledStroke> taught;
    for (LabelledStroke& s : withTurnedShapes(human, answered)) {
        if (s.drawnBy == DrawnBy::Person || !s.expected || answeredAs(s.expected, answered)) {
            taught.push_back(std::move(s));
        }
    }
    std::vector<Analysed> analysed;
    analyseLines(lines, measuring, analysed);
    analyseHumanStrokes(taught, measuring, model.maxClosedGap, analysed);

    const auto [closed, open] = networkData(analysed, model, answered);
    // The recogniser could not evaluate a network with more outputs, and would answer nothing.
    for (const auto& [form, outputs] : {std::pair{"closed", closed.outputs.labels().size()},
                                        std::pair{"open", open.outputs.labels().size()}}) {
        if (outputs > gestures::detail::ShapeNetwork<1>::kMaxOutputs) {
            throw TrainingError(name + "'s " + form + " network would have " +
                                std::to_string(outputs) +
                                " outputs, one per shape; the recogniser evaluates at most " +
                                std::to_string(gestures::detail::ShapeNetwork<1>::kMaxOutputs));
        }
    }
    gestures::detail::ShapeNetworks networks;
    networks.closed = shapeNetwork<gestures::detail::kClosedInputCount>(
        trainNetwork(closed.samples, closed.outputs.labels(), settings.network));
    networks.open = shapeNetwork<gestures::detail::kOpenInputCount>(
        trainNetwork(open.samples, open.outputs.labels(), settings.network));
    // A network that learnt nothing has no outputs to name.
    if (!networks.closed.labels.empty()) {
        networks.closed.shapes = closed.outputs.shapes();
    }
    if (!networks.open.labels.empty()) {
        networks.open.shapes = open.outputs.shapes();
    }
    return networks;
}

std::vector<gestures::GestureId> everyStandardGesture() {
    std::vector<gestures::GestureId> all;
    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.form != gestures::StrokeForm::None) {
            all.push_back(g.id);
        }
    }
    return all;
}

}  // namespace

RecogniserModel trainModel(std::span<const LabelledStroke> humanAsDrawn,
                           std::span<const LabelledStroke> lines, const TrainingSettings& settings,
                           NetworkSets sets) {
    // The limits serve both sets of networks: learnt from what both learn, so that a recording
    // set only the open network of every gesture learns leaves the main window's model as it
    // was.
    std::vector<LabelledStroke> learntByBoth;
    std::copy_if(humanAsDrawn.begin(), humanAsDrawn.end(), std::back_inserter(learntByBoth),
                 [](const LabelledStroke& s) { return !s.everyGestureOpenOnly; });
    const std::vector<LabelledStroke> learnt =
        withTurnedShapes(learntByBoth, everyStandardGesture());
    const std::span<const LabelledStroke> human = learnt;
    RecogniserModel model;
    model.minProbability = settings.minProbability;
    model.boxTolerance = settings.boxTolerance;
    model.line = learnLineLimits(human, lines, settings);

    RecogniserModel measuring = model;
    measuring.maxClosedGap = -1;
    measuring.maxNearlyClosedGap = -1;
    learnClosureLimits(human, measuring, settings, model);

    if (sets != NetworkSets::MainWindow) {
        model.everyGesture = learnNetworks(humanAsDrawn, lines, measuring, model,
                                           everyStandardGesture(), "every gesture", settings);
    }
    if (sets != NetworkSets::EveryGesture) {
        model.mainWindow =
            learnNetworks(learntByBoth, lines, measuring, model, gestures::kMainWindowGestures,
                          "the main window", settings);
    }
    return model;
}

}  // namespace tools
