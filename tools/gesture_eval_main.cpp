// SPDX-License-Identifier: MIT
// gesture-eval: runs the stroke recogniser over stroke files.
//
//   gesture-eval [--gestures ID,ID,...|all] [--explain] FILE...
//
// One line per stroke on standard output, in input order: the answer due among the registered
// gestures (the file's label, its family's gesture where only that is registered, or `none`
// where neither is), recognised (an identifier or `none`) and the recognition time in microseconds,
// separated by tabs; with --explain a fourth field says which reading of the stroke was judged,
// each class's probability, and why a stroke was turned away. A summary on standard error. A
// malformed line stops it with `FILE:LINE: what is wrong` and exit code 2.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/detail/stroke_judgement.h"
#include "gestures/main_window_gestures.h"
#include "gestures/standard_gestures.h"
#include "gestures/stroke_recogniser.h"
#include "tools/command_line.h"
#include "tools/gesture_list.h"
#include "tools/judgement_text.h"
#include "tools/stroke_file.h"

using gestures::GestureId;

int main(int argc, char** argv) {
    std::vector<GestureId> registered(gestures::kMainWindowGestures.begin(),
                                      gestures::kMainWindowGestures.end());
    std::vector<std::string> paths;
    bool explain = false;
    try {
        cli::Arguments args(argc, argv);
        while (!args.done()) {
            const std::string_view arg = args.next();
            if (arg == "--gestures") {
                registered = tools::gestureListOf(arg, args.valueOf(arg));
            } else if (arg == "--explain") {
                explain = true;
            } else if (arg.starts_with("--")) {
                throw cli::UsageError("unknown option " + std::string(arg));
            } else {
                paths.emplace_back(arg);
            }
        }
        if (paths.empty()) {
            throw cli::UsageError("no stroke file given");
        }
    } catch (const cli::UsageError& e) {
        std::cerr << "gesture-eval: " << e.what()
                  << "\nusage: gesture-eval [--gestures ID,ID,...|all] [--explain] FILE...\n";
        return 2;
    }

    std::vector<tools::StrokeRecord> strokes;
    for (const std::string& path : paths) {
        tools::StrokeFile file = tools::readStrokeFile(path);
        if (!file.error.empty()) {
            std::cerr << file.error << "\n";
            return 2;
        }
        std::move(file.strokes.begin(), file.strokes.end(), std::back_inserter(strokes));
    }

    int correct = 0;
    int positives = 0;
    int positivesFound = 0;
    int negatives = 0;
    int falseAccepts = 0;
    std::vector<double> times;
    times.reserve(strokes.size());
    for (const tools::StrokeRecord& s : strokes) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<GestureId> got = gestures::recogniseStroke(s.points, registered);
        // A stroke of a gesture that is not registered is due no answer, or its family's.
        const std::optional<GestureId> due =
            s.expected ? gestures::answerAmong(*s.expected, registered) : std::nullopt;
        const auto stop = std::chrono::steady_clock::now();
        const double micros = std::chrono::duration<double, std::micro>(stop - start).count();
        times.push_back(micros);
        std::printf("%.*s\t%.*s\t%.3f", static_cast<int>(tools::labelOf(due).size()),
                    tools::labelOf(due).data(), static_cast<int>(tools::labelOf(got).size()),
                    tools::labelOf(got).data(), micros);
        if (explain) {
            const gestures::detail::RecogniserModel& model = gestures::detail::trainedModel();
            const std::string why = tools::describeJudgement(
                gestures::detail::judgeStroke(s.points, registered, model), model);
            std::printf("\t%s", why.c_str());
        }
        std::printf("\n");
        correct += got == due ? 1 : 0;
        if (due) {
            ++positives;
            positivesFound += got == due ? 1 : 0;
        } else {
            ++negatives;
            falseAccepts += got ? 1 : 0;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    std::fprintf(stderr,
                 "strokes %zu, correct %d (%.3f); gestures recognised %d of %d; none accepted %d "
                 "of %d; median %.3f us\n",
                 strokes.size(), correct,
                 strokes.empty() ? 0.0 : double(correct) / double(strokes.size()), positivesFound,
                 positives, falseAccepts, negatives, median);
    return 0;
}
