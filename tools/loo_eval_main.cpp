// SPDX-License-Identifier: MIT
// loo-eval: accuracy of the recogniser on people it has not learnt from. For each recording set
// in turn (or each person, with --by person) a model is learnt from all the other human strokes
// and seven eighths of the straight strokes, and scored on what was left out: the strokes as
// drawn, and copies of them drawn backwards, from other start points, tilted and squeezed.
//
//   loo-eval [--by set|person] [--require-recall R] [--require-mean-recall R]
//            [--require-line-recall R] [--allow-accepted F] [--explain] [--only GROUP,...]
//            [--seeds N | --nearest-template] [--gestures ID,ID,...|all] [training options]
//            --lines LINES_FILE HUMAN_FILE...
//
// Every stroke is scored against the answer it is due among the registered gestures (the main
// window's eight unless --gestures says otherwise): its gesture, its family's gesture where only
// that is registered, or nothing. With --seeds N each group's networks are learnt N times, with
// --seed and the seeds after it, and every answer of every one counts. With --nearest-template no
// networks are learnt: each stroke left out takes the label of the nearest stroke of the others,
// which shows where the strokes of one set lie nearer to another shape of the other sets than to
// their own.
//
// It prints, for each group left out and each way of drawing, the worst recall of a gesture,
// the mean recall of the gestures, the share of the other shapes accepted and the commonest
// confusions; then, for each gesture over all groups left out, its recall as drawn and in every
// way of drawing, and the share of the strokes due another answer, and of those that are no
// gesture, that were answered with it. With the --require and --allow options it exits with 1 when,
// in any group and way of drawing, a gesture's recall falls below R, the mean of the mean recalls
// falls below its R, a direction of the straight strokes is recalled less than its R, or more than
// the share F of the other shapes is accepted. The training options (--epochs, --decay, --rate,
// --seed, --box, --box-tolerance, --margin, --no-points, --min-probability) try other settings
// than the shipped ones. A malformed option is an error naming it, with exit code 2.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "gestures/detail/stroke_judgement.h"
#include "gestures/main_window_gestures.h"
#include "gestures/standard_gestures.h"
#include "gestures/stroke_recogniser.h"
#include "tools/command_line.h"
#include "tools/dev_data.h"
#include "tools/gesture_list.h"
#include "tools/judgement_text.h"
#include "tools/nearest_template.h"
#include "tools/recogniser_training.h"
#include "tools/scoring_variants.h"
#include "tools/stroke_transforms.h"
#include "tools/training_options.h"

namespace {

using gestures::GestureId;
using tools::Copy;
using tools::LabelledStroke;
using tools::Variant;

std::string nameOf(std::optional<GestureId> id) {
    return std::string(tools::labelOf(id));
}

struct Tally {
    int total = 0;
    int right = 0;
};

// The results of one group left out in one variant.
struct Cell {
    std::map<std::string, Tally> byGesture;  // expected gesture -> tally
    Tally others;                            // strokes that must be rejected
    std::map<std::string, int> confusions;   // "shape -> answer" -> count
    [[nodiscard]] double worstRecall() const {
        double worst = 1;
        for (const auto& [name, t] : byGesture) {
            worst = std::min(worst, double(t.right) / t.total);
        }
        return worst;
    }
    [[nodiscard]] double meanRecall() const {
        double sum = 0;
        for (const auto& [name, t] : byGesture) {
            sum += double(t.right) / t.total;
        }
        return byGesture.empty() ? 1 : sum / double(byGesture.size());
    }
    [[nodiscard]] double accepted() const {
        return others.total ? 1 - double(others.right) / others.total : 0;
    }
};

void record(Cell& cell, const std::string& shape, std::optional<GestureId> expected,
            std::optional<GestureId> got) {
    // `expected` is the answer due, among the registered gestures.
    Tally& t = expected ? cell.byGesture[nameOf(expected)] : cell.others;
    ++t.total;
    if (got == expected) {
        ++t.right;
    } else {
        ++cell.confusions[shape + "->" + nameOf(got)];
    }
}

std::string topConfusions(const Cell& cell, std::size_t count) {
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [what, n] : cell.confusions) {
        sorted.emplace_back(-n, what);
    }
    std::sort(sorted.begin(), sorted.end());
    std::string out;
    for (std::size_t i = 0; i < std::min(count, sorted.size()); ++i) {
        out += " " + sorted[i].second + ":" + std::to_string(-sorted[i].first);
    }
    return out;
}

// A held-out stroke that got a wrong answer, and why.
void explainMiss(const std::string& group, const char* variant, const LabelledStroke& s,
                 std::optional<GestureId> got, const std::string& why) {
    std::printf("miss [%s %s] %s %s -> %s: %s\n", group.c_str(), variant, s.person.c_str(),
                s.shape.c_str(), nameOf(got).c_str(), why.c_str());
}

struct Options {
    bool byPerson = false;
    bool explain = false;
    double requiredRecall = 0;
    double requiredLineRecall = 0;
    double requiredMeanRecall = 0;
    double allowedAccepted = 1;
    tools::TrainingInputs data;
    std::vector<std::string> only;  // the groups to leave out, for a quick look; else all
    // How many networks are learnt per group left out, with the seed and those after it; their
    // answers are pooled. The answers of one network move by a few tenths of a percent with its
    // seed, more than many changes worth measuring.
    std::uint32_t seeds = 1;
    bool nearestTemplate = false;
    std::vector<GestureId> registered{gestures::kMainWindowGestures.begin(),
                                      gestures::kMainWindowGestures.end()};
};

constexpr std::string_view kUsage =
    "usage: loo-eval [--by set|person] [--require-recall R] [--require-mean-recall R]\n"
    "                [--require-line-recall R] [--allow-accepted F] [--explain] [--only "
    "GROUP,...]\n"
    "                [--seeds N | --nearest-template] [--gestures ID,ID,...|all]\n"
    "                [training options] --lines LINES_FILE HUMAN_FILE...\n"
    "  --gestures LIST       the registered gestures (the main window's eight unless given)\n"
    "  --seeds N             learn N networks per group left out, with --seed and the seeds\n"
    "                        after it, and pool their answers (1 to 100)\n"
    "  --nearest-template    learn nothing: each stroke left out takes the label of the\n"
    "                        nearest stroke of the others (the strokes as drawn only)\n"
    "training options:\n";

// The options, or a cli::UsageError naming what is wrong.
Options parseOptions(int argc, char** argv) {
    Options o;
    cli::Arguments args(argc, argv);
    while (!args.done()) {
        const std::string_view arg = args.next();
        if (arg == "--by") {
            const std::string_view by = args.valueOf(arg);
            if (by != "set" && by != "person") {
                throw cli::UsageError("--by: '" + std::string(by) + "' is neither set nor person");
            }
            o.byPerson = by == "person";
        } else if (arg == "--require-recall") {
            o.requiredRecall = args.realOf(arg, 0, 1);
        } else if (arg == "--require-mean-recall") {
            o.requiredMeanRecall = args.realOf(arg, 0, 1);
        } else if (arg == "--require-line-recall") {
            o.requiredLineRecall = args.realOf(arg, 0, 1);
        } else if (arg == "--allow-accepted") {
            o.allowedAccepted = args.realOf(arg, 0, 1);
        } else if (arg == "--only") {
            for (const std::string_view group : cli::splitList(args.valueOf(arg))) {
                o.only.emplace_back(group);
            }
        } else if (arg == "--explain") {
            o.explain = true;
        } else if (arg == "--seeds") {
            o.seeds = static_cast<std::uint32_t>(args.wholeOf(arg, 1, 100));
        } else if (arg == "--nearest-template") {
            o.nearestTemplate = true;
        } else if (arg == "--gestures") {
            o.registered = tools::gestureListOf(arg, args.valueOf(arg));
        } else {
            tools::readTrainingArgument(arg, args, o.data);
        }
    }
    if (o.nearestTemplate && o.seeds > 1) {
        throw cli::UsageError("--seeds: a nearest-template run draws nothing to repeat");
    }
    tools::requireTrainingData(o.data);
    return o;
}

std::string groupOf(const LabelledStroke& s, const Options& o) {
    return o.byPerson ? s.person : s.set;
}

// The groups of the human strokes, in the order they first appear.
std::vector<std::string> groupsOf(const tools::DevData& data, const Options& o) {
    std::vector<std::string> groups;
    for (const LabelledStroke& s : data.human) {
        if (std::find(groups.begin(), groups.end(), groupOf(s, o)) == groups.end()) {
            groups.push_back(groupOf(s, o));
        }
    }
    return groups;
}

// A recogniser that learnt nothing of one group: a model trained without it, or its strokes'
// nearest templates.
class HeldOutRecogniser {
public:
    HeldOutRecogniser(gestures::detail::RecogniserModel model, std::vector<GestureId> registered)
        : model_(std::move(model)), registered_(std::move(registered)) {}
    explicit HeldOutRecogniser(std::span<const LabelledStroke> templates) : nearest_(templates) {}

    [[nodiscard]] std::optional<GestureId> recognise(const gestures::Stroke& points) const {
        if (nearest_) {
            const auto match = nearest_->nearest(points);
            return match ? match->expected : std::nullopt;
        }
        return gestures::recogniseStroke(points, registered_, *model_);
    }
    // Why it answers a stroke as it does.
    [[nodiscard]] std::string explain(const gestures::Stroke& points) const {
        if (nearest_) {
            const auto match = nearest_->nearest(points);
            return match ? "nearest " + match->person + " " + match->shape + " at " +
                               std::to_string(match->distance)
                         : std::string("no template");
        }
        return tools::describeJudgement(gestures::detail::judgeStroke(points, registered_, *model_),
                                        *model_);
    }

private:
    std::optional<gestures::detail::RecogniserModel> model_;
    std::vector<GestureId> registered_;
    std::optional<tools::NearestTemplate> nearest_;
};

// One gesture over every group left out: how many of its strokes got it, as drawn and in every
// way of drawing, and how many strokes due another answer got it instead.
struct GestureTally {
    Tally asDrawn;
    Tally everyWay;
    int takenFromOthers = 0;
    int takenFromNone = 0;
};

// group -> variant -> cell; the straight strokes in a cell of their own per group; and by the
// answer due, over all of them.
struct Results {
    std::map<std::string, std::map<std::string, Cell>> human;
    std::map<std::string, Cell> lines;
    std::map<GestureId, GestureTally> byGesture;
    int strokes = 0;
    int noneStrokes = 0;
};

void tallyByGesture(Results& results, bool asDrawn, std::optional<GestureId> expected,
                    std::optional<GestureId> got) {
    ++results.strokes;
    if (!expected) {
        ++results.noneStrokes;
    } else {
        GestureTally& t = results.byGesture[*expected];
        ++t.everyWay.total;
        t.everyWay.right += got == expected;
        if (asDrawn) {
            ++t.asDrawn.total;
            t.asDrawn.right += got == expected;
        }
    }
    if (got && got != expected) {
        GestureTally& t = results.byGesture[*got];
        ++t.takenFromOthers;
        t.takenFromNone += !expected;
    }
}

// Scores the g-th group's strokes, and the fold of straight strokes that goes with it, with
// recognisers that learnt from everything else.
void scoreGroup(std::size_t g, const std::vector<std::string>& groups, const tools::DevData& data,
                const std::vector<Variant>& ways, const Options& o, Results& results) {
    const std::string& group = groups[g];
    const std::string lineFold = "line" + std::to_string(g % tools::kLineFolds);
    std::vector<LabelledStroke> trainHuman;
    std::vector<LabelledStroke> trainLines;
    for (const auto& s : learnable(data.human, o.data)) {
        if (groupOf(s, o) != group) {
            trainHuman.push_back(s);
        }
    }
    for (const auto& s : data.lines) {
        if (s.person != lineFold) {
            trainLines.push_back(s);
        }
    }
    // The nearest-template run's templates: every stroke it may answer with, lines too.
    std::vector<LabelledStroke> templates;
    if (o.nearestTemplate) {
        templates = trainHuman;
        templates.insert(templates.end(), trainLines.begin(), trainLines.end());
    }
    const auto due = [&](std::optional<GestureId> expected) {
        return expected ? gestures::answerAmong(*expected, o.registered) : std::nullopt;
    };
    for (std::uint32_t k = 0; k < o.seeds; ++k) {
        std::optional<HeldOutRecogniser> recogniser;
        if (o.nearestTemplate) {
            recogniser.emplace(templates);
        } else {
            tools::TrainingSettings settings = o.data.settings;
            settings.network.seed += k;
            // Only the networks that judge the registered gestures: the others would go unused.
            gestures::detail::RecogniserModel model =
                tools::trainModel(trainHuman, trainLines, settings,
                                  gestures::detail::onlyMainWindowGestures(o.registered)
                                      ? tools::NetworkSets::MainWindow
                                      : tools::NetworkSets::EveryGesture);
            // The limits are learnt without the networks: the same for every seed.
            if (k == 0) {
                std::fprintf(stderr,
                             "%s: line straightness >= %.3f spread <= %.3f bend <= %.3f end turn "
                             "<= %.1f; closed gap <= %.3f\n",
                             group.c_str(), model.line.minStraightness, model.line.maxSpread,
                             model.line.maxBend, model.line.maxEndTurnDegrees, model.maxClosedGap);
            }
            recogniser.emplace(std::move(model), o.registered);
        }
        for (const auto& s : data.human) {
            if (groupOf(s, o) != group) {
                continue;
            }
            for (const Variant& v : ways) {
                for (const Copy& c : v.copies(s)) {
                    const auto got = recogniser->recognise(c.points);
                    const auto expected = due(c.expected);
                    record(results.human[group][v.name], s.shape, expected, got);
                    tallyByGesture(results, &v == &ways.front(), expected, got);
                    if (o.explain && got != expected) {
                        explainMiss(group, v.name, s, got, recogniser->explain(c.points));
                    }
                }
            }
        }
        for (const auto& s : data.lines) {
            if (s.person != lineFold) {
                continue;
            }
            const gestures::Stroke reversed = tools::reversedStroke(s.points);
            for (const auto& [copy, expected] :
                 {std::pair{&s.points, due(s.expected)},
                  std::pair{&reversed, due(tools::backwardsOf(s.expected))}}) {
                const auto got = recogniser->recognise(*copy);
                record(results.lines[group], copy == &reversed ? "reversed line" : "line", expected,
                       got);
                tallyByGesture(results, true, expected, got);
                if (o.explain && got != expected) {
                    explainMiss(group, "lines", s, got, recogniser->explain(*copy));
                }
            }
        }
    }
}

// The figures over all groups and ways of drawing that the floors are checked against.
struct Summary {
    double worst = 1;
    double worstLines = 1;
    double mostAccepted = 0;
    double meanRecall = 1;
    double meanAccepted = 0;
};

// Prints a row per group and way of drawing, and the figures over all of them.
Summary printTable(const std::vector<std::string>& groups, const std::vector<Variant>& ways,
                   Results& results) {
    std::printf("%-10s %-14s %7s %7s %9s  %s\n", "left out", "variant", "worst", "mean", "accepted",
                "top confusions (shape->answer:count)");
    Summary sum;
    double recallSum = 0;
    double acceptedSum = 0;
    int cells = 0;
    for (const std::string& group : groups) {
        if (!results.human.count(group)) {
            continue;
        }
        for (const Variant& v : ways) {
            const Cell& c = results.human[group][v.name];
            sum.worst = std::min(sum.worst, c.worstRecall());
            recallSum += c.meanRecall();
            acceptedSum += c.accepted();
            ++cells;
            sum.mostAccepted = std::max(sum.mostAccepted, c.accepted());
            std::printf("%-10s %-14s %7.3f %7.3f %8.2f%%  %s\n", group.c_str(), v.name,
                        c.worstRecall(), c.meanRecall(), 100 * c.accepted(),
                        topConfusions(c, 4).c_str());
        }
        const Cell& l = results.lines[group];
        sum.worstLines = std::min(sum.worstLines, l.worstRecall());
        std::printf("%-10s %-14s %7.3f %7.3f %9s  %s\n", group.c_str(), "lines (+rev)",
                    l.worstRecall(), l.meanRecall(), "", topConfusions(l, 4).c_str());
    }
    sum.meanRecall = cells ? recallSum / cells : 1;
    sum.meanAccepted = cells ? acceptedSum / cells : 0;
    std::printf(
        "\nover all: worst gesture recall %.3f, mean recall %.4f, worst line recall %.3f, most "
        "accepted %.2f%%, mean accepted %.2f%%\n",
        sum.worst, sum.meanRecall, sum.worstLines, 100 * sum.mostAccepted, 100 * sum.meanAccepted);
    return sum;
}

// A row per gesture due or answered, in the order of the gesture numbers: its recall as drawn
// and in every way of drawing, and the share of the strokes due another answer (and of those
// that are no gesture) that it took.
void printGestureTable(const Results& results) {
    std::printf("\n%-20s %7s %8s %8s %8s %9s %9s\n", "gesture", "strokes", "as drawn", "every",
                "(n)", "others", "no-gesture");
    const auto share = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
    const auto recall = [](const Tally& r) { return r.total ? double(r.right) / r.total : 1.0; };
    for (const auto& [id, t] : results.byGesture) {
        const int others = results.strokes - t.everyWay.total;
        std::printf("%-20s %7d %8.3f %8.3f %8d %8.2f%% %8.2f%%\n", nameOf(id).c_str(),
                    t.asDrawn.total, recall(t.asDrawn), recall(t.everyWay), t.everyWay.total,
                    share(t.takenFromOthers, others), share(t.takenFromNone, results.noneStrokes));
    }
}

// Each floor on its own line when it is not met, so that the output says which; whether all
// were met.
bool meetsFloors(const Summary& sum, const Options& o) {
    bool met = true;
    const auto floor = [&](bool unmet, const char* what, double got, double wanted) {
        if (unmet) {
            met = false;
            std::printf("below the floor: %s %.3f, %.3f required\n", what, got, wanted);
        }
    };
    floor(sum.worst < o.requiredRecall, "worst gesture recall", sum.worst, o.requiredRecall);
    floor(sum.meanRecall < o.requiredMeanRecall, "mean recall", sum.meanRecall,
          o.requiredMeanRecall);
    floor(sum.worstLines < o.requiredLineRecall, "worst line recall", sum.worstLines,
          o.requiredLineRecall);
    if (sum.mostAccepted > o.allowedAccepted) {
        met = false;
        std::printf("above the ceiling: %.2f%% of other shapes accepted, %.2f%% allowed\n",
                    100 * sum.mostAccepted, 100 * o.allowedAccepted);
    }
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options;
    try {
        options = parseOptions(argc, argv);
    } catch (const cli::UsageError& e) {
        std::cerr << "loo-eval: " << e.what() << "\n" << kUsage << tools::kTrainingOptionsUsage;
        return 2;
    }
    std::string error;
    const auto data = tools::loadDevData(options->data.humanPaths, options->data.syntheticPaths,
                                         options->data.linesPath, error);
    if (!data) {
        std::cerr << error << "\n";
        return 2;
    }
    const std::vector<std::string> groups = groupsOf(*data, *options);
    // A group that is not in the data would leave nothing out and score nothing, which would
    // read as a run that met every floor.
    for (const std::string& wanted : options->only) {
        if (std::find(groups.begin(), groups.end(), wanted) == groups.end()) {
            std::cerr << "loo-eval: --only: no " << (options->byPerson ? "person" : "set") << " '"
                      << wanted << "' in the data; it has";
            for (const std::string& group : groups) {
                std::cerr << ' ' << group;
            }
            std::cerr << "\n";
            return 2;
        }
    }
    std::vector<Variant> ways = tools::scoringVariants(options->registered);
    // The templates are strokes as drawn: against them a stroke drawn backwards or started
    // elsewhere is some other shape, which says nothing about the people.
    if (options->nearestTemplate) {
        ways.resize(1);
    }
    Results results;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (options->only.empty() || std::find(options->only.begin(), options->only.end(),
                                               groups[g]) != options->only.end()) {
            try {
                scoreGroup(g, groups, *data, ways, *options, results);
            } catch (const tools::TrainingError& e) {
                std::cerr << "loo-eval: " << groups[g] << " left out: " << e.what() << "\n";
                return 1;
            }
            std::fflush(stdout);
        }
    }
    const Summary sum = printTable(groups, ways, results);
    printGestureTable(results);
    return meetsFloors(sum, *options) ? 0 : 1;
}
