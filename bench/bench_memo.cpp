// SPDX-License-Identifier: MIT
// How the log copes with a long session: appending 300,000 lines, and one more line to a log
// that already holds them, with the memo shown as in the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>

#include "platform/tmemo.h"

namespace {

// Times filling an empty memo, and single appends to one already filled. Both get their memo from
// shownMemo and run the event loop inside the clock, so work the appends queue is counted.
constexpr int kLongSession = 300'000;

std::unique_ptr<TMemo> shownMemo() {
    auto memo = std::make_unique<TMemo>(nullptr, nullptr);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    memo->resize(193, 433);
    memo->show();
    return memo;
}

void appendLongSession(benchmark::State& state) {
    for (auto _ : state) {
        // Building the memo, and destroying it below, stay off the clock.
        state.PauseTiming();
        auto memo = shownMemo();
        state.ResumeTiming();
        for (int i = 0; i < kLongSession; ++i) {
            // For i = 2, 5, 8 and so on the line is a single space, so two lines of text come
            // before each blank one.
            memo->Lines->Append(i % 3 == 2 ? QStringLiteral(" ")
                                           : QStringLiteral("x = %1   y = 216   angle = 0").arg(i));
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(memo->Lines->Count());
        state.PauseTiming();
        memo.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLongSession);
}
BENCHMARK(appendLongSession)->Unit(benchmark::kMillisecond)->Iterations(1);

void appendToLongLog(benchmark::State& state) {
    auto memo = shownMemo();
    for (int i = 0; i < kLongSession; ++i) {
        memo->Lines->Append(QStringLiteral("line %1").arg(i));
    }
    // Handles what the fill queued, so the first timed append does not pay for it.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Lines are not taken off again: the first pass leaves 300,001, the second 300,002.
        memo->Lines->Append(QStringLiteral("sgiCircle Gesture ID = 27"));
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(memo->verticalScrollBar()->value());
}
BENCHMARK(appendToLongLog)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform when constructed; a non-empty value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
