// SPDX-License-Identifier: MIT
// loo-eval: accuracy of the recogniser under leave-one-person-out. For each person, a model
// is learnt from the other four people (and four fifths of the straight strokes) and scored on
// the person left out: the strokes as drawn, reversed, start-shifted, rotated and squeezed
// copies of the closed shapes, tilted checks, reversed and tilted copies of the strokes that
// must be rejected, and the held-out fifth of the straight strokes and their reverses.
//
//   loo-eval [--quantile Q] [--closed-margin M] [--open-margin M] [--near-closed F]
//            [--gap-margin M] [--spread-margin M] [--shrinkage S] [--pooled 0|1]
//            [--dump] [--explain] [--require-recall R] [--allow-none F]
//            HUMAN_FILE LINES_FILE
//
// With --require-recall / --allow-none it exits with 1 when the worst class recall (strokes as
// drawn and straight strokes) falls below R or more than the share F of `none` strokes as drawn
// are accepted.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "gestures/stroke_analysis.h"
#include "gestures/stroke_recogniser.h"
#include "tools/dev_data.h"
#include "tools/recogniser_training.h"
#include "tools/stroke_transforms.h"

namespace {

using gestures::GestureId;
using strokefile::LabelledStroke;

constexpr GestureId kMainWindowGestures[] = {
    gestures::sgiLeft,     gestures::sgiRight,  gestures::sgiUp,    gestures::sgiDown,
    gestures::sgiTriangle, gestures::sgiSquare, gestures::sgiCheck, gestures::sgiCircle,
};

std::string nameOf(std::optional<GestureId> id) {
    return id ? std::string(gestures::standardIdentifier(*id).value_or("?")) : "none";
}

bool isClosed(std::optional<GestureId> id) {
    return id == gestures::sgiCircle || id == gestures::sgiSquare || id == gestures::sgiTriangle;
}

std::optional<GestureId> opposite(std::optional<GestureId> id) {
    if (id == gestures::sgiLeft)
        return gestures::sgiRight;
    if (id == gestures::sgiRight)
        return gestures::sgiLeft;
    if (id == gestures::sgiUp)
        return gestures::sgiDown;
    if (id == gestures::sgiDown)
        return gestures::sgiUp;
    return id;
}

struct Tally {
    int total = 0;
    int right = 0;
    std::map<std::string, int> answers;
};

// set name -> row name -> tally
using Results = std::map<std::string, std::map<std::string, Tally>>;

void score(Results& results, const std::string& set, const std::string& row,
           std::optional<GestureId> expected, std::optional<GestureId> got) {
    Tally& t = results[set][row];
    ++t.total;
    if (got == expected) {
        ++t.right;
    } else {
        ++t.answers[nameOf(got)];
    }
}

struct Floors {
    double worstRecall = 1;   // over the strokes as drawn and the straight strokes
    double noneAccepted = 0;  // share of the `none` strokes as drawn
};

// Prints every set; returns the figures the floors apply to.
Floors printResults(const Results& results) {
    Floors floors;
    double worstRecall = 1;
    for (const auto& [set, rows] : results) {
        std::printf("\n== %s\n", set.c_str());
        int noneTotal = 0;
        int noneAccepted = 0;
        for (const auto& [row, t] : rows) {
            const bool isNone = row.rfind("none:", 0) == 0;
            std::string wrong;
            for (const auto& [answer, count] : t.answers) {
                wrong += " " + answer + ":" + std::to_string(count);
            }
            if (isNone) {
                noneTotal += t.total;
                noneAccepted += t.total - t.right;
                std::printf("  %-24s n=%4d  accepted=%6.3f %s\n", row.c_str(), t.total,
                            1.0 - double(t.right) / t.total, wrong.c_str());
            } else {
                const double recall = double(t.right) / t.total;
                worstRecall = std::min(worstRecall, recall);
                if (set[0] == '1' || set[0] == '6') {
                    floors.worstRecall = std::min(floors.worstRecall, recall);
                }
                std::printf("  %-24s n=%4d  recall=%6.3f %s\n", row.c_str(), t.total, recall,
                            wrong.c_str());
            }
        }
        if (noneTotal > 0) {
            std::printf("  %-24s n=%4d  accepted=%6.3f\n", "none (all shapes)", noneTotal,
                        double(noneAccepted) / noneTotal);
            if (set[0] == '1') {
                floors.noneAccepted = double(noneAccepted) / noneTotal;
            }
        }
    }
    std::printf("\nworst class recall over all sets: %.3f\n", worstRecall);
    std::printf("as drawn and lines-dev: worst class recall %.3f, none accepted %.3f\n",
                floors.worstRecall, floors.noneAccepted);
    return floors;
}

template <std::size_t N>
void explainClasses(const std::vector<gestures::GaussianClass<N>>& classes,
                    const std::array<double, N>& x) {
    for (const auto& c : classes) {
        std::printf("    class %4d  d2 %9.2f  limit %7.2f  score %9.2f  mean", c.label,
                    c.distance2(x), c.limit, c.score(x));
        for (double v : c.mean)
            std::printf(" %.3f", v);
        std::printf("\n");
    }
}

// Why a held-out stroke got a wrong answer: its stage and every class model's verdict.
void explainMiss(const LabelledStroke& s, const gestures::RecogniserModel& model,
                 const std::string& got) {
    const gestures::StrokeAnalysis a = gestures::analyseStroke(s.points, model);
    std::printf(
        "miss: person %zu %s (%s) -> %s; kind %d gap %.3f straight %.3f spread %.3f "
        "angle %.1f\n",
        s.person, nameOf(s.expected).c_str(),
        s.shape ? std::string(strokefile::kShapeNames[*s.shape]).c_str() : "line", got.c_str(),
        static_cast<int>(a.kind), a.closure.gap, a.lineFeatures.straightness, a.lineFeatures.spread,
        a.lineFeatures.angleDegrees);
    std::printf("   ");
    for (double v : a.closed)
        std::printf(" %.3f", v);
    for (double v : a.open)
        std::printf(" %.3f", v);
    std::printf("\n");
    if (a.kind == gestures::StrokeKind::Closed)
        explainClasses(model.closed, a.closed);
    if (a.kind == gestures::StrokeKind::Open)
        explainClasses(model.open, a.open);
}

void dump(const std::vector<LabelledStroke>& human, const std::vector<LabelledStroke>& lines) {
    const gestures::RecogniserModel model = strokefile::trainModel(human, lines);
    auto print = [&](const LabelledStroke& s, const char* source) {
        const gestures::StrokeAnalysis a = gestures::analyseStroke(s.points, model);
        std::printf("%s %zu %s %s %d %.4f %.4f %.2f %.1f %.4f", source, s.person,
                    nameOf(s.expected).c_str(),
                    s.shape ? std::string(strokefile::kShapeNames[*s.shape]).c_str() : "line",
                    static_cast<int>(a.kind), a.lineFeatures.straightness, a.lineFeatures.spread,
                    a.lineFeatures.angleDegrees, a.lineFeatures.chord, a.closure.gap);
        for (double v : a.closed)
            std::printf(" %.4f", v);
        for (double v : a.open)
            std::printf(" %.4f", v);
        std::printf("\n");
    };
    for (const auto& s : human)
        print(s, "human");
    for (const auto& s : lines)
        print(s, "lines");
}

}  // namespace

int main(int argc, char** argv) {
    strokefile::TrainingSettings settings;
    bool dumpFeatures = false;
    bool explain = false;
    double requiredRecall = 0;
    double allowedNone = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() { return i + 1 < argc ? std::atof(argv[++i]) : 0.0; };
        if (arg == "--quantile")
            settings.keptQuantile = value();
        else if (arg == "--closed-margin")
            settings.closedMargin = value();
        else if (arg == "--open-margin")
            settings.openMargin = value();
        else if (arg == "--open-rotation") {
            const double r = value();
            settings.openRotations = {-r, r};
            if (r == 0)
                settings.openRotations.clear();
        } else if (arg == "--rotate-rejects")
            settings.rotateRejects = value() != 0;
        else if (arg == "--pooled")
            settings.pooledRejects = value() != 0;
        else if (arg == "--near-closed")
            settings.nearClosedFactor = value();
        else if (arg == "--gap-margin")
            settings.gapMargin = value();
        else if (arg == "--spread-margin")
            settings.lineSpreadMargin = value();
        else if (arg == "--shrinkage")
            settings.shrinkage = value();
        else if (arg == "--dump")
            dumpFeatures = true;
        else if (arg == "--explain")
            explain = true;
        else if (arg == "--require-recall")
            requiredRecall = value();
        else if (arg == "--allow-none")
            allowedNone = value();
        else
            files.push_back(arg);
    }
    if (files.size() != 2) {
        std::cerr << "usage: loo-eval [options] HUMAN_FILE LINES_FILE\n";
        return 2;
    }
    std::string error;
    const auto data = strokefile::loadDevData(files[0], files[1], error);
    if (!data) {
        std::cerr << error << "\n";
        return 2;
    }
    const std::vector<LabelledStroke>& human = data->human;
    const std::vector<LabelledStroke>& lines = data->lines;
    if (dumpFeatures) {
        dump(human, lines);
        return 0;
    }

    Results results;
    for (std::size_t person = 0; person < strokefile::kPeople; ++person) {
        std::vector<LabelledStroke> trainHuman;
        std::vector<LabelledStroke> trainLines;
        for (const auto& s : human) {
            if (s.person != person)
                trainHuman.push_back(s);
        }
        for (const auto& s : lines) {
            if (s.person != person)
                trainLines.push_back(s);
        }
        const gestures::RecogniserModel model =
            strokefile::trainModel(trainHuman, trainLines, settings);
        // Scores one copy of a held-out stroke; with --explain, says why it went wrong.
        auto check = [&](const std::string& set, const std::string& row,
                         std::optional<GestureId> expected, const LabelledStroke& original,
                         const gestures::Stroke& copy) {
            const std::optional<GestureId> got =
                gestures::recogniseStroke(copy, kMainWindowGestures, model);
            score(results, set, row, expected, got);
            if (explain && got != expected) {
                LabelledStroke shown = original;
                shown.points = copy;
                std::printf("[%s] ", set.c_str());
                explainMiss(shown, model, nameOf(got));
            }
        };
        for (const auto& s : human) {
            if (s.person != person)
                continue;
            const std::string row = s.expected
                                        ? nameOf(s.expected)
                                        : "none:" + std::string(strokefile::kShapeNames[*s.shape]);
            check("1 human strokes as drawn", row, s.expected, s, s.points);
            if (!s.expected) {
                // Strokes that must be rejected stay rejected drawn backwards or tilted.
                check("8 none strokes reversed", row, s.expected, s,
                      strokefile::reversedStroke(s.points));
                for (const double deg : {-15.0, 15.0}) {
                    check("9 none strokes rotated by -15 and +15 degrees", row, s.expected, s,
                          strokefile::rotatedStroke(s.points, deg));
                }
            }
            if (s.expected == gestures::sgiCheck) {
                for (const double deg : {-15.0, 15.0}) {
                    check("4b checks rotated by -15 and +15 degrees", row, s.expected, s,
                          strokefile::rotatedStroke(s.points, deg));
                }
            }
            if (!isClosed(s.expected))
                continue;
            check("2 closed shapes reversed", row, s.expected, s,
                  strokefile::reversedStroke(s.points));
            for (const double f : {0.25, 0.5, 0.75}) {
                const gestures::Stroke shifted = strokefile::startShiftedStroke(s.points, f);
                const std::string set = "3 closed shapes start-shifted (1/4, 1/2, 3/4; both ways)";
                check(set, row, s.expected, s, shifted);
                check(set, row, s.expected, s, strokefile::reversedStroke(shifted));
            }
            for (const double deg : {-15.0, 15.0}) {
                check("4 closed shapes rotated by -15 and +15 degrees", row, s.expected, s,
                      strokefile::rotatedStroke(s.points, deg));
            }
            const std::string squeezed = "5 closed shapes squeezed (half width, half height)";
            check(squeezed, row, s.expected, s, strokefile::scaledStroke(s.points, 0.5, 1));
            check(squeezed, row, s.expected, s, strokefile::scaledStroke(s.points, 1, 0.5));
        }
        for (const auto& s : lines) {
            if (s.person != person)
                continue;
            check("6 lines-dev (held-out fifth)", nameOf(s.expected), s.expected, s, s.points);
            check("7 lines-dev reversed (expects the opposite direction)",
                  nameOf(opposite(s.expected)), opposite(s.expected), s,
                  strokefile::reversedStroke(s.points));
        }
    }
    const Floors floors = printResults(results);
    if (floors.worstRecall < requiredRecall || floors.noneAccepted > allowedNone) {
        std::printf("below the floors: recall %.3f required, none accepted %.3f allowed\n",
                    requiredRecall, allowedNone);
        return 1;
    }
    return 0;
}
