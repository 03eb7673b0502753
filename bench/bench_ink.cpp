// SPDX-License-Identifier: MIT
// The ink trail as a stroke grows: one pointer move on Panel1 of the real, shown main window,
// from the mouse event to the panel painted by the event loop.
//   BM_InkMove/N  compares a stroke of 100 points with one of N points (20,000 by default) in
//                 the same run: strokes of the two lengths take turns in batches, so a machine
//                 whose speed drifts during the run slows both alike. Reports the median of each
//                 and their ratio (long / short), the figure of interest: a trail whose cost
//                 grows with the stroke shows as a ratio well above 1.
// Only the timed moves are measured; drawing each stroke up to its length is not.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <vector>

#include "bench/form1_session.h"

namespace {

// The i-th point of a long scribble over the panel: rows 5 pixels apart drawn left and right
// in 3-pixel steps, going down the panel and up again, in the window's coordinates.
QPoint scribble(long i) {
    constexpr long kPerRow = 150;  // 450 pixels wide
    constexpr long kRows = 80;     // 400 pixels high, no row twice in a row
    const long row = i / kPerRow;
    const long along = i % kPerRow;
    const long x = row % 2 == 0 ? along : kPerRow - 1 - along;
    const long band = row % (2 * kRows);
    const long y = band <= kRows ? band : 2 * kRows - band;
    const QPoint panel = Form1->Panel1->pos();
    return panel + QPoint(static_cast<int>(40 + 3 * x), static_cast<int>(15 + 5 * y));
}

// Sees the panel's paint events; a paint seen has finished once the event loop returns.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Form1->Panel1 && event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

// Timed moves in a row on a stroke of one length before the other length has its turn.
constexpr int kBatch = 50;

void BM_InkMove(benchmark::State& state) {
    bench::Form1Session session;
    bench::WindowMouse mouse(*Form1);
    PaintWatcher watcher;
    Form1->Panel1->installEventFilter(&watcher);
    const std::array<long, 2> lengths = {100, static_cast<long>(state.range(0))};
    std::array<std::vector<double>, 2> micros;
    std::size_t which = 1;
    int inBatch = kBatch;
    long next = 0;

    for (auto _ : state) {
        if (inBatch == kBatch) {
            // Untimed: end the stroke under way and draw a fresh one of the other length, with
            // the event loop painting now and then as it would.
            state.PauseTiming();
            if (next > 0) {
                mouse.release(scribble(next - 1));
            }
            which = 1 - which;
            mouse.press(scribble(0));
            for (next = 1; next < lengths[which]; ++next) {
                mouse.move(scribble(next));
                if (next % 200 == 0) {
                    QCoreApplication::processEvents();
                }
            }
            QCoreApplication::processEvents();
            inBatch = 0;
            state.ResumeTiming();
        }
        ++inBatch;
        watcher.painted = false;
        const auto start = std::chrono::steady_clock::now();
        mouse.move(scribble(next++));
        while (!watcher.painted) {
            QCoreApplication::processEvents();
        }
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        micros[which].push_back(seconds * 1e6);
    }
    const std::size_t drawn = Form1->Panel1->CurrentStroke().size();
    if (drawn != static_cast<std::size_t>(next)) {
        state.SkipWithError("the panel did not take every move into its stroke");
    }
    mouse.release(scribble(next - 1));
    Form1->Panel1->removeEventFilter(&watcher);
    bench::reportShortAgainstLong(state, micros);
}

}  // namespace

int main(int argc, char** argv) {
    const bool smoke = bench::takeSmokeFlag(argc, argv);
    benchmark::RegisterBenchmark("BM_InkMove", BM_InkMove)
        ->Arg(smoke ? 300 : 20'000)
        ->UseManualTime()
        ->Iterations(smoke ? 2 * kBatch : 20 * kBatch)
        ->Unit(benchmark::kMicrosecond);
    return bench::runWindowBenchmarks(argc, argv);
}
