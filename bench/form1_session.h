// SPDX-License-Identifier: MIT
// The real main window, shown on the offscreen platform, for in-process benchmarks; and the
// pieces they share: a mouse driver that goes through the window like real input, resident
// and heap memory, and percentiles of per-iteration times.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/unit1.h"
#include "platform/components/tapplication.h"

namespace bench {

// Benchmarks run headless unless the caller chose a platform.
inline void preferOffscreenPlatform() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// Takes `--smoke` off the arguments, and says whether it was there. A smoke run gives every
// benchmark a few iterations on small inputs: it shows the program still builds and runs (the
// tests run it so), and measures nothing.
inline bool takeSmokeFlag(int& argc, char** argv) {
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "--smoke";
    });
    const bool smoke = end != argv + argc;
    argc = static_cast<int>(end - argv);
    return smoke;
}

// The main of a benchmark program that drives the window: headless, then Google Benchmark's
// usual run.
inline int runWindowBenchmarks(int argc, char** argv) {
    preferOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Creates and shows Form1 as the program does, and destroys it again at the end. Messages go
// to a counter, not to a modal box that would wait for a user.
class Form1Session {
public:
    Form1Session() {
        application_.Initialize();
        application_.SetMessagePresenter([this](TMessageKind, const QString&) { ++messages_; });
        Form1 = nullptr;
        application_.CreateForm(Form1);
        Form1->show();
        QElapsedTimer waited;
        waited.start();
        while (!Form1->windowHandle()->isExposed()) {
            if (waited.elapsed() > 5000) {
                throw std::runtime_error("Form1 was never exposed");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
    }
    ~Form1Session() { Form1 = nullptr; }
    Form1Session(const Form1Session&) = delete;
    Form1Session& operator=(const Form1Session&) = delete;

    [[nodiscard]] int messages() const { return messages_; }

private:
    TApplication application_;
    int messages_ = 0;
};

// Mouse events sent to the window itself (not to the panel), so Qt's own routing finds the
// widget under the pointer and keeps the button-down grab, as with a real mouse.
class WindowMouse {
public:
    explicit WindowMouse(QWidget& window) : window_(window) {}

    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(window_.mapToGlobal(at)), button,
                          buttons, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        timestamp_ += 8;  // a 125 Hz mouse
        event.setTimestamp(timestamp_);
        QCoreApplication::sendEvent(window_.windowHandle(), &event);
    }

    QWidget& window_;
    quint64 timestamp_ = 1'000'000;
};

// Resident set size of this process in bytes.
inline long residentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes the heap has handed out and not taken back (small blocks and mmapped ones). Unlike the
// resident size it counts a block from its allocation, touched or not, and drops it on free.
inline long heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// Nearest-rank percentile, p in 0..100.
inline double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(
        std::max(1.0, std::ceil(p / 100.0 * static_cast<double>(values.size()))));
    return values[std::min(rank, values.size()) - 1];
}

// The counters of a benchmark that times one step on a short and on a long history (`micros[0]`
// and `micros[1]`, in microseconds): both medians, the long one's 99th percentile, and the
// ratio of the medians, which stays near 1 when the step does not grow with the history.
inline void reportShortAgainstLong(benchmark::State& state,
                                   const std::array<std::vector<double>, 2>& micros) {
    const double shortMedian = percentile(micros[0], 50);
    const double longMedian = percentile(micros[1], 50);
    state.counters["short_median_us"] = shortMedian;
    state.counters["long_median_us"] = longMedian;
    state.counters["long_p99_us"] = percentile(micros[1], 99);
    state.counters["ratio"] = longMedian / shortMedian;
}

}  // namespace bench
