// SPDX-License-Identifier: MIT
// Recognition time of one stroke, resampling included: a 100-point human square against the
// eight gestures of the main window, then how the time grows with the stroke's length and with
// the number of registered gestures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/human_square_stroke.h"
#include "gestures/main_window_gestures.h"
#include "gestures/stroke_recogniser.h"

namespace {

using gestures::GestureId;

// A slightly wobbly circle of `n` points, so each run resamples a real curve.
gestures::Stroke circleOf(std::size_t n) {
    gestures::Stroke s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        const double r = 100 + 3 * std::sin(7 * a);
        s.push_back({200 + r * std::sin(a), 200 - r * std::cos(a), static_cast<double>(i)});
    }
    return s;
}

void BM_HumanSquareAgainstMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            gestures::recogniseStroke(kHumanSquareStroke, gestures::kMainWindowGestures));
    }
}
BENCHMARK(BM_HumanSquareAgainstMainWindow)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StrokeLength(benchmark::State& state) {
    const gestures::Stroke stroke = circleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(gestures::recogniseStroke(stroke, gestures::kMainWindowGestures));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StrokeLength)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

void BM_RegisteredSetSize(benchmark::State& state) {
    std::vector<GestureId> registered;
    for (GestureId id = gestures::kFirstStandardGesture;
         static_cast<int>(registered.size()) < state.range(0) &&
         id <= gestures::kLastStandardGesture;
         ++id) {
        registered.push_back(id);
    }
    // The square is always among them, so every run goes through the whole decision.
    registered.back() = gestures::sgiSquare;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gestures::recogniseStroke(kHumanSquareStroke, registered));
    }
}
BENCHMARK(BM_RegisteredSetSize)->Arg(1)->Arg(2)->Arg(8)->Arg(35);

}  // namespace

BENCHMARK_MAIN();
