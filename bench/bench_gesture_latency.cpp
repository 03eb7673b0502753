// SPDX-License-Identifier: MIT
// The cost of one gesture in the real main window, from the mouse button's release at the end
// of a 100-point stroke on Panel1:
//   BM_ReleaseToReport      until the log holds the three lines and the window has its new
//                           colour (nothing painted yet);
//   BM_ReleaseToPaintedFrame until the event loop has painted the window with them;
//   BM_ReleaseToRepaint     the same work with the paint forced at once (no wait for the
//                           platform's next frame), to show what the paint itself costs.
// Only the release is timed: press, moves, the trail's paints and putting the window back to
// its first colour happen outside the clock. Each run reports the mean (Time) and, as
// counters, the median and the 99th percentile in microseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "bench/form1_session.h"
#include "platform/components/colors.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window

// A clockwise circle in window coordinates, 100 points, ending where it began.
std::vector<QPoint> circleStroke() {
    std::vector<QPoint> points;
    const QPoint centre = kPanelOrigin + QPoint(264, 216);
    for (int k = 0; k < 100; ++k) {
        const double a = 2 * std::numbers::pi * k / 99;
        points.push_back(centre + QPoint(static_cast<int>(std::lround(120 * std::cos(a))),
                                         static_cast<int>(std::lround(120 * std::sin(a)))));
    }
    return points;
}

// Sees the window's paint events; a paint seen has finished once the event loop returns.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Form1 && event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

enum class Until { Report, EventLoopPaint, ForcedRepaint };

void runGestures(benchmark::State& state, Until until) {
    bench::Form1Session session;
    bench::WindowMouse mouse(*Form1);
    PaintWatcher watcher;
    Form1->installEventFilter(&watcher);
    const std::vector<QPoint> stroke = circleStroke();
    std::vector<double> micros;

    for (auto _ : state) {
        // Untimed: a fresh log and the window's first colour, so every gesture changes it,
        // and the stroke up to its last point with its trail painted.
        Form1->Memo1->Lines->Clear();
        Form1->SetColor(clBtnFace);
        mouse.press(stroke.front());
        for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
            mouse.move(stroke[i]);
        }
        QCoreApplication::processEvents();
        Form1->repaint();
        watcher.painted = false;

        const auto start = std::chrono::steady_clock::now();
        mouse.release(stroke.back());
        switch (until) {
            case Until::Report:
                break;
            case Until::EventLoopPaint:
                while (!watcher.painted) {
                    QCoreApplication::processEvents();
                }
                break;
            case Until::ForcedRepaint:
                Form1->repaint();
                break;
        }
        const auto stop = std::chrono::steady_clock::now();

        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        if (Form1->Memo1->Lines->Count() != 3 || Form1->Color() != clGreen) {
            state.SkipWithError("the stroke was not reported as a circle");
            break;
        }
    }
    Form1->removeEventFilter(&watcher);
    state.counters["median_us"] = bench::percentile(micros, 50);
    state.counters["p99_us"] = bench::percentile(micros, 99);
}

void BM_ReleaseToReport(benchmark::State& state) {
    runGestures(state, Until::Report);
}
void BM_ReleaseToPaintedFrame(benchmark::State& state) {
    runGestures(state, Until::EventLoopPaint);
}
void BM_ReleaseToRepaint(benchmark::State& state) {
    runGestures(state, Until::ForcedRepaint);
}

void registerBenchmarks(bool smoke) {
    const auto add = [smoke](const char* name, void (*run)(benchmark::State&),
                             benchmark::IterationCount iterations) {
        benchmark::RegisterBenchmark(name, run)
            ->UseManualTime()
            ->Iterations(smoke ? 3 : iterations)
            ->Unit(benchmark::kMicrosecond);
    };
    add("BM_ReleaseToReport", BM_ReleaseToReport, 2000);
    add("BM_ReleaseToPaintedFrame", BM_ReleaseToPaintedFrame, 500);
    add("BM_ReleaseToRepaint", BM_ReleaseToRepaint, 500);
}

}  // namespace

int main(int argc, char** argv) {
    registerBenchmarks(bench::takeSmokeFlag(argc, argv));
    return bench::runWindowBenchmarks(argc, argv);
}
