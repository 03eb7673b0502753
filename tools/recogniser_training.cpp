// SPDX-License-Identifier: MIT
#include "tools/recogniser_training.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "gestures/stroke_analysis.h"
#include "gestures/stroke_resampling.h"
#include "tools/stroke_transforms.h"

namespace strokefile {
namespace {

using gestures::GaussianClass;
using gestures::RecogniserModel;
using gestures::StrokeKind;

// The gap that decides whether a stroke is closed, as the recogniser measures it; nothing when
// its ends are too far apart to be a candidate at all.
std::optional<double> whitenedGap(const gestures::ResampledStroke& resampled) {
    const std::span<const gestures::Vec2> points = resampled.points;
    const gestures::Closure closure = gestures::findClosure(points, resampled.spacing());
    if (closure.gap > gestures::kClosedCandidateGap) {
        return std::nullopt;
    }
    const auto f = gestures::closedShapeFeatures(
        points.subspan(closure.begin, closure.end - closure.begin + 1));
    if (!f) {
        return std::nullopt;
    }
    return (*f)[gestures::kClosedGapFeature];
}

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

bool isClosedGesture(std::optional<gestures::GestureId> id) {
    return id == gestures::sgiCircle || id == gestures::sgiSquare || id == gestures::sgiTriangle;
}

// Inverts a symmetric positive definite matrix by Gauss-Jordan elimination with pivoting,
// returning the log-determinant; false when it is singular.
template <std::size_t N>
bool invert(std::array<double, N * N> m, std::array<double, N * N>& inverse, double& logDet) {
    inverse.fill(0);
    for (std::size_t i = 0; i < N; ++i) {
        inverse[i * N + i] = 1;
    }
    logDet = 0;
    for (std::size_t col = 0; col < N; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < N; ++r) {
            if (std::abs(m[r * N + col]) > std::abs(m[pivot * N + col])) {
                pivot = r;
            }
        }
        if (!(std::abs(m[pivot * N + col]) > 1e-300)) {
            return false;
        }
        if (pivot != col) {
            for (std::size_t j = 0; j < N; ++j) {
                std::swap(m[pivot * N + j], m[col * N + j]);
                std::swap(inverse[pivot * N + j], inverse[col * N + j]);
            }
        }
        const double diag = m[col * N + col];
        logDet += std::log(std::abs(diag));
        for (std::size_t j = 0; j < N; ++j) {
            m[col * N + j] /= diag;
            inverse[col * N + j] /= diag;
        }
        for (std::size_t r = 0; r < N; ++r) {
            if (r == col) {
                continue;
            }
            const double factor = m[r * N + col];
            for (std::size_t j = 0; j < N; ++j) {
                m[r * N + j] -= factor * m[col * N + j];
                inverse[r * N + j] -= factor * inverse[col * N + j];
            }
        }
    }
    return true;
}

// Cholesky: the upper-triangular U with U'U = m; false when m is not positive definite.
template <std::size_t N>
bool upperFactor(const std::array<double, N * N>& m, std::array<double, N * N>& u) {
    u.fill(0);
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i; j < N; ++j) {
            double sum = m[i * N + j];
            for (std::size_t k = 0; k < i; ++k) {
                sum -= u[k * N + i] * u[k * N + j];
            }
            if (i == j) {
                if (!(sum > 0)) {
                    return false;
                }
                u[i * N + i] = std::sqrt(sum);
            } else {
                u[i * N + j] = sum / u[i * N + i];
            }
        }
    }
    return true;
}

template <std::size_t N>
std::optional<GaussianClass<N>> fitClass(int label, const std::vector<std::array<double, N>>& xs,
                                         double margin, const TrainingSettings& settings) {
    if (xs.size() < 2 * N) {
        return std::nullopt;
    }
    GaussianClass<N> c;
    c.label = label;
    for (const auto& x : xs) {
        for (std::size_t i = 0; i < N; ++i) {
            c.mean[i] += x[i];
        }
    }
    for (double& m : c.mean) {
        m /= static_cast<double>(xs.size());
    }
    std::array<double, N * N> cov{};
    for (const auto& x : xs) {
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t j = 0; j < N; ++j) {
                cov[i * N + j] += (x[i] - c.mean[i]) * (x[j] - c.mean[j]);
            }
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) {
            cov[i * N + j] /= static_cast<double>(xs.size() - 1);
            if (i != j) {
                cov[i * N + j] *= 1 - settings.shrinkage;
            }
        }
        cov[i * N + i] += 1e-6;
    }
    std::array<double, N * N> precision{};
    if (!invert<N>(cov, precision, c.logDeterminant) || !upperFactor<N>(precision, c.factor)) {
        return std::nullopt;
    }
    std::vector<double> d2;
    d2.reserve(xs.size());
    for (const auto& x : xs) {
        d2.push_back(c.distance2(x));
    }
    c.limit = quantile(d2, settings.keptQuantile) * margin;
    return c;
}

// The training copies of a closed shape: as drawn, the other way round, from other start
// points, rotated a little, and squeezed either way.
std::vector<gestures::Stroke> closedShapeCopies(const gestures::Stroke& s) {
    std::vector<gestures::Stroke> copies{s, reversedStroke(s)};
    for (const double f : {0.25, 0.5, 0.75}) {
        copies.push_back(startShiftedStroke(s, f));
        copies.push_back(reversedStroke(copies.back()));
    }
    copies.push_back(rotatedStroke(s, 15));
    copies.push_back(rotatedStroke(s, -15));
    copies.push_back(scaledStroke(s, 0.6, 1));
    copies.push_back(scaledStroke(s, 1, 0.6));
    return copies;
}

// The spread limit sits beyond nearly all straight strokes (and their reverses, whose hook
// comes first), but no further than halfway to the narrowest of the rejected strokes that
// point along an axis (braces and brackets look most like lines).
gestures::LineLimits learnLineLimits(std::span<const LabelledStroke> human,
                                     std::span<const LabelledStroke> lines,
                                     const TrainingSettings& settings) {
    gestures::LineLimits limits;
    std::vector<double> straightness;
    std::vector<double> spread;
    auto measure = [](const gestures::Stroke& s) -> std::optional<gestures::LineFeatures> {
        const auto resampled = gestures::resampleStroke(s);
        if (!resampled) {
            return std::nullopt;
        }
        return gestures::measureLine(resampled->points, resampled->spacing());
    };
    for (const LabelledStroke& s : lines) {
        for (const gestures::Stroke& copy : {s.points, reversedStroke(s.points)}) {
            if (const auto f = measure(copy)) {
                straightness.push_back(f->straightness);
                spread.push_back(f->spread);
            }
        }
    }
    if (spread.empty()) {
        return limits;
    }
    const double wideLine = quantile(spread, settings.keptQuantile);
    limits.maxSpread = wideLine * settings.lineSpreadMargin;
    limits.minStraightness =
        quantile(straightness, 1 - settings.keptQuantile) - settings.straightnessMargin;
    std::vector<double> rejectSpread;
    gestures::LineLimits anyWidth = limits;
    anyWidth.maxSpread = std::numeric_limits<double>::infinity();
    for (const LabelledStroke& s : human) {
        if (s.expected) {
            continue;
        }
        if (const auto f = measure(s.points); f && gestures::classifyLine(*f, anyWidth)) {
            rejectSpread.push_back(f->spread);
        }
    }
    if (!rejectSpread.empty()) {
        const double narrowReject = quantile(rejectSpread, 1 - settings.keptQuantile);
        if (narrowReject > wideLine) {
            limits.maxSpread = std::min(limits.maxSpread, 0.5 * (wideLine + narrowReject));
        }
    }
    return limits;
}

}  // namespace

RecogniserModel trainModel(std::span<const LabelledStroke> human,
                           std::span<const LabelledStroke> lines,
                           const TrainingSettings& settings) {
    RecogniserModel model;
    model.line = learnLineLimits(human, lines, settings);

    std::vector<gestures::Stroke> closedCopies;
    std::vector<int> closedLabels;
    std::vector<double> gaps;
    for (const LabelledStroke& s : human) {
        if (!isClosedGesture(s.expected)) {
            continue;
        }
        for (gestures::Stroke& copy : closedShapeCopies(s.points)) {
            const auto resampled = gestures::resampleStroke(copy);
            if (resampled) {
                if (const auto gap = whitenedGap(*resampled)) {
                    gaps.push_back(*gap);
                }
            }
            closedCopies.push_back(std::move(copy));
            closedLabels.push_back(*s.expected);
        }
    }
    model.maxClosedGap = quantile(gaps, settings.keptQuantile) * settings.gapMargin;

    std::map<int, std::vector<gestures::ClosedFeatures>> closedByLabel;
    std::map<int, std::vector<gestures::OpenFeatures>> openByLabel;
    for (std::size_t i = 0; i < closedCopies.size(); ++i) {
        const gestures::StrokeAnalysis a = gestures::analyseStroke(closedCopies[i], model);
        if (a.kind == StrokeKind::Closed) {
            closedByLabel[closedLabels[i]].push_back(a.closed);
        }
    }
    // Each rejected shape is its own model, labelled -2 - its shape index; one more model, -1,
    // pools them all. Rejected strokes near the closure limit train the closed models as well as
    // the open ones, so that a question mark that happens to come back close to its start has
    // a model to lose to.
    std::vector<gestures::ClosedFeatures> closedRejects;
    std::vector<gestures::OpenFeatures> openRejects;
    for (const LabelledStroke& s : human) {
        if (isClosedGesture(s.expected)) {
            continue;
        }
        const int label =
            s.expected ? int{*s.expected} : -2 - static_cast<int>(s.shape.value_or(0));
        std::vector<gestures::Stroke> copies{s.points};
        if (label >= 0) {
            for (const double degrees : settings.openRotations) {
                copies.push_back(rotatedStroke(s.points, degrees));
            }
        }
        for (const gestures::Stroke& copy : copies) {
            const auto resampled = gestures::resampleStroke(copy);
            if (!resampled || resampled->pathLength < model.minPathPixels ||
                gestures::classifyLine(
                    gestures::measureLine(resampled->points, resampled->spacing()), model.line)) {
                continue;
            }
            const std::span<const gestures::Vec2> points = resampled->points;
            const std::optional<double> gap = whitenedGap(*resampled);
            if (label < 0 && gap && *gap <= settings.nearClosedFactor * model.maxClosedGap) {
                const gestures::Closure closure =
                    gestures::findClosure(points, resampled->spacing());
                const auto f = gestures::closedShapeFeatures(
                    points.subspan(closure.begin, closure.end - closure.begin + 1));
                closedByLabel[label].push_back(*f);
                closedRejects.push_back(*f);
            }
            if (!gap || *gap > model.maxClosedGap / settings.nearClosedFactor) {
                const gestures::OpenFeatures f =
                    gestures::openStrokeFeatures(points, resampled->spacing());
                openByLabel[label].push_back(f);
                if (label < 0) {
                    openRejects.push_back(f);
                }
            }
        }
    }
    if (settings.pooledRejects) {
        closedByLabel[gestures::kRejectLabel] = closedRejects;
        openByLabel[gestures::kRejectLabel] = openRejects;
    }
    for (const auto& [label, xs] : closedByLabel) {
        if (auto c = fitClass<gestures::kClosedFeatureCount>(label, xs, settings.closedMargin,
                                                             settings)) {
            model.closed.push_back(*c);
        }
    }
    for (const auto& [label, xs] : openByLabel) {
        if (auto c =
                fitClass<gestures::kOpenFeatureCount>(label, xs, settings.openMargin, settings)) {
            model.open.push_back(*c);
        }
    }
    return model;
}

}  // namespace strokefile
