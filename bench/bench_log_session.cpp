// SPDX-License-Identifier: MIT
// The log over a long session: the three lines of one gesture appended to Memo1 of the real,
// shown main window, through Lines->Append as the gesture report does.
//   BM_AppendGesture          the three appends alone;
//   BM_AppendGestureAndPaint  the three appends and the log's repaint that shows them.
// Each compares a log of 300 lines with one of 300,000 (the argument) in the same run: Memo1
// switches between two documents in batches, so a machine whose speed drifts during the run slows
// both alike, and reports the median of each and their ratio (long / short), the figure of
// interest. After each timed append the three lines are taken off again (untimed) so every
// iteration sees the same length. BM_LogMemory/N fills an empty log with N lines and reports the
// growth of resident memory, of the heap in use (mallinfo2) and of the text per line; then fills a
// bare QPlainTextEdit of the same size, font and wrapping, shown, with undo off, the same way: the
// toolkit's floor for a visible editable text box holding those lines. heap_ratio is Memo1's heap
// per line over the floor's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <chrono>
#include <memory>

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

// A document Memo1 can show: a plain text edit needs its own kind of layout.
std::unique_ptr<QTextDocument> plainDocument() {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    return document;
}

void showDocument(QTextDocument& document) {
    Form1->Memo1->setDocument(&document);
    Form1->Memo1->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    Form1->Memo1->repaint();
}

// Appends in a row on one log before the other is shown.
constexpr int kBatch = 100;

void runAppends(benchmark::State& state, bool paint) {
    constexpr long kShortLog = 300;
    bench::Form1Session session;
    std::array<std::unique_ptr<QTextDocument>, 2> logs = {plainDocument(), plainDocument()};
    const std::array<long, 2> lengths = {kShortLog, static_cast<long>(state.range(0))};
    for (std::size_t i = 0; i < logs.size(); ++i) {
        showDocument(*logs[i]);
        fillLog(lengths[i]);
    }
    std::array<std::vector<double>, 2> micros;
    std::size_t shown = 0;
    int inBatch = 0;
    showDocument(*logs[shown]);
    for (auto _ : state) {
        if (inBatch == kBatch) {
            shown = 1 - shown;
            showDocument(*logs[shown]);
            inBatch = 0;
        }
        ++inBatch;
        const auto start = std::chrono::steady_clock::now();
        appendGesture();
        if (paint) {
            Form1->Memo1->repaint();
        }
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        micros[shown].push_back(seconds * 1e6);

        dropLastLines(3);
        QCoreApplication::processEvents();
    }
    for (std::size_t i = 0; i < logs.size(); ++i) {
        showDocument(*logs[i]);
        if (Form1->Memo1->Lines->Count() != lengths[i]) {
            state.SkipWithError("a log does not hold the lines it was filled with");
        }
    }
    // Memo1 goes back to a document of its own before the two logs are destroyed.
    Form1->Memo1->setDocument(nullptr);
    bench::reportShortAgainstLong(state, micros);
}

void BM_AppendGesture(benchmark::State& state) {
    runAppends(state, false);
}
void BM_AppendGestureAndPaint(benchmark::State& state) {
    runAppends(state, true);
}

struct Growth {
    double residentPerLine;
    double heapPerLine;
};

// Memory taken by `fill`, per line, with the event loop settled before and after.
template <typename Fill>
Growth growthOf(long lines, Fill fill) {
    QCoreApplication::processEvents();
    const long residentBefore = bench::residentBytes();
    const long heapBefore = bench::heapBytes();
    fill();
    QCoreApplication::processEvents();
    const auto perLine = [lines](long bytes) {
        return static_cast<double>(bytes) / static_cast<double>(lines);
    };
    return {perLine(bench::residentBytes() - residentBefore),
            perLine(bench::heapBytes() - heapBefore)};
}

// A text box as a plain Qt program would show the log, built like Memo1 (size, font, wrapping,
// scroll bar) and shown, with undo off as Memo1 has it for the program's lines.
std::unique_ptr<QPlainTextEdit> bareLog() {
    auto edit = std::make_unique<QPlainTextEdit>();
    edit->setFont(Form1->Memo1->font());
    edit->resize(Form1->Memo1->size());
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->document()->setUndoRedoEnabled(false);
    edit->show();
    return edit;
}

void fillBareLog(QPlainTextEdit& edit, long lines) {
    constexpr long kLinesBetweenEvents = 300;
    for (long i = 0; i < lines; ++i) {
        edit.appendPlainText(kGestureLines[static_cast<std::size_t>(i % 3)]);
        if (i % kLinesBetweenEvents == kLinesBetweenEvents - 1) {
            QCoreApplication::processEvents();
        }
    }
}

void BM_LogMemory(benchmark::State& state) {
    const long lines = state.range(0);
    for (auto _ : state) {
        bench::Form1Session session;
        const Growth memo = growthOf(lines, [&] { fillLog(lines); });
        if (Form1->Memo1->Lines->Count() != lines) {
            state.SkipWithError("Memo1 does not hold the lines it was filled with");
        }
        auto bare = bareLog();
        const Growth floor = growthOf(lines, [&] { fillBareLog(*bare, lines); });
        if (bare->document()->blockCount() != lines) {
            state.SkipWithError("the bare text box does not hold the lines it was filled with");
        }
        long textBytes = 0;
        for (long i = 0; i < lines; ++i) {
            // UTF-16 characters and the line break.
            textBytes += 2 * (kGestureLines[static_cast<std::size_t>(i % 3)].size() + 1);
        }
        state.counters["rss_bytes_per_line"] = memo.residentPerLine;
        state.counters["heap_bytes_per_line"] = memo.heapPerLine;
        state.counters["bare_heap_bytes_per_line"] = floor.heapPerLine;
        state.counters["heap_ratio"] = memo.heapPerLine / floor.heapPerLine;
        state.counters["text_bytes_per_line"] =
            static_cast<double>(textBytes) / static_cast<double>(lines);
    }
}

void registerBenchmarks(bool smoke) {
    // Enough for a batch on each of the two logs, so the switch between them runs too.
    constexpr benchmark::IterationCount kSmokeAppends = 2 * kBatch + 1;
    const long longLog = smoke ? 3'000 : 300'000;
    const auto appends = [&](const char* name, void (*run)(benchmark::State&),
                             benchmark::IterationCount iterations) {
        benchmark::RegisterBenchmark(name, run)
            ->Arg(longLog)
            ->UseManualTime()
            ->Iterations(smoke ? kSmokeAppends : iterations)
            ->Unit(benchmark::kMicrosecond);
    };
    appends("BM_AppendGesture", BM_AppendGesture, 4000);
    appends("BM_AppendGestureAndPaint", BM_AppendGestureAndPaint, 2000);
    benchmark::RegisterBenchmark("BM_LogMemory", BM_LogMemory)
        ->Arg(longLog)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    registerBenchmarks(bench::takeSmokeFlag(argc, argv));
    return bench::runWindowBenchmarks(argc, argv);
}
