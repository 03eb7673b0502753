// SPDX-License-Identifier: MIT
// The log over a long session: the three lines of one gesture appended to Memo1 of the real,
// shown main window, through Lines->Append as the gesture report does, with the log already
// holding N lines of earlier gestures.
//   BM_AppendGesture/N          the three appends alone;
//   BM_AppendGestureAndPaint/N  the three appends and the log's repaint that shows them.
// The ratio N=300000 / N=300 is the figure of interest. After each timed append the three
// lines are taken off again (untimed) so every iteration sees the same N.
// BM_LogMemory/N fills an empty log with N lines and reports the growth of resident memory, of
// the heap in use (mallinfo2) and of the text per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <chrono>

#include "bench/form1_session.h"

namespace {

const std::array<QString, 3> kGestureLines = {
    QStringLiteral("sgiCircle Gesture ID = 27"),
    QStringLiteral("x = 384   y = 216   angle = 0"),
    QStringLiteral(" "),
};

void appendGesture() {
    for (const QString& line : kGestureLines) {
        Form1->Memo1->Lines->Append(line);
    }
}

// The event loop runs every hundred gestures. In the program it runs after each gesture; here
// it keeps what the lines leave for it (a queued scroll bar update per line, the repaint) from
// piling up through the whole fill, where it would be counted as the log's memory, without a
// repaint per gesture making the fill take minutes.
void fillLog(long lines) {
    constexpr long kLinesBetweenEvents = 300;
    for (long i = 0; i < lines; ++i) {
        Form1->Memo1->Lines->Append(kGestureLines[static_cast<std::size_t>(i % 3)]);
        if (i % kLinesBetweenEvents == kLinesBetweenEvents - 1) {
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
}

// Takes the last `count` lines off the log.
void dropLastLines(int count) {
    QTextDocument& document = *Form1->Memo1->document();
    const QTextBlock keptLast = document.findBlockByNumber(document.blockCount() - count - 1);
    QTextCursor cursor(&document);
    cursor.setPosition(keptLast.position() + keptLast.length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void runAppends(benchmark::State& state, bool paint) {
    bench::Form1Session session;
    fillLog(state.range(0));
    Form1->Memo1->repaint();
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        appendGesture();
        if (paint) {
            Form1->Memo1->repaint();
        }
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);

        dropLastLines(3);
        QCoreApplication::processEvents();
    }
    if (Form1->Memo1->Lines->Count() != state.range(0)) {
        state.SkipWithError("the log does not hold the lines it was filled with");
    }
    state.counters["median_us"] = bench::percentile(micros, 50);
    state.counters["p99_us"] = bench::percentile(micros, 99);
}

void BM_AppendGesture(benchmark::State& state) {
    runAppends(state, false);
}
void BM_AppendGestureAndPaint(benchmark::State& state) {
    runAppends(state, true);
}

void BM_LogMemory(benchmark::State& state) {
    const long lines = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        bench::Form1Session session;
        QCoreApplication::processEvents();
        const long residentBefore = bench::residentBytes();
        const long heapBefore = bench::heapBytes();
        state.ResumeTiming();
        fillLog(lines);
        state.PauseTiming();
        const long residentAfter = bench::residentBytes();
        const long heapAfter = bench::heapBytes();
        long textBytes = 0;
        for (long i = 0; i < lines; ++i) {
            // UTF-16 characters and the line break.
            textBytes += 2 * (kGestureLines[static_cast<std::size_t>(i % 3)].size() + 1);
        }
        state.counters["rss_bytes_per_line"] =
            static_cast<double>(residentAfter - residentBefore) / lines;
        state.counters["heap_bytes_per_line"] = static_cast<double>(heapAfter - heapBefore) / lines;
        state.counters["text_bytes_per_line"] = static_cast<double>(textBytes) / lines;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AppendGesture)
    ->Arg(300)
    ->Arg(300'000)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendGestureAndPaint)
    ->Arg(300)
    ->Arg(300'000)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogMemory)->Arg(300'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::preferOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
