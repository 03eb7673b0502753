// SPDX-License-Identifier: MIT
// A long session: the real main window takes many gestures in a row (every registered shape
// by mouse and by finger, strokes that must be rejected, a handler that throws now and then)
// and afterwards the log, the colour and the memory are what they should be.
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointingDevice>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include "app/unit1.h"
#include "platform/exception.h"
#include "platform/tapplication.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/strokes.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window
constexpr int kCheckpoint = 1000;   // gestures between log checks; also the memory baseline
constexpr int kThrowEvery = 37;     // every 37th call of the handler throws

struct Expected {
    QString identifier;
    int number;
    TColor color;
};

struct Kind {
    const char* name;
    QList<QPoint> stroke;  // in Panel1's client coordinates
    std::optional<Expected> expected;
};

enum class Pointer { Mouse, Finger };

// Points about 15 pixels apart, as a quick hand gives them: the ink trail is stroked again on
// every repaint, so denser strokes would make the run slow without reaching any other path.
QList<QPoint> polyline(const QList<QPoint>& corners) {
    return strokes::polyline(corners, 15);
}

std::vector<Kind> kinds() {
    return {
        {"circle", strokes::circle({264, 216}, 120, 24), Expected{"sgiCircle", 27, clGreen}},
        {"square", polyline({{150, 100}, {370, 100}, {370, 320}, {150, 320}, {150, 100}}),
         Expected{"sgiSquare", 23, clWhite}},
        {"triangle", polyline({{264, 80}, {400, 330}, {128, 330}, {264, 80}}),
         Expected{"sgiTriangle", 22, clYellow}},
        {"check", polyline({{150, 200}, {220, 290}, {400, 80}}), Expected{"sgiCheck", 24, clBlack}},
        {"scribble",
         polyline({{100, 100}, {300, 350}, {120, 300}, {420, 90}, {200, 400}, {450, 380}}),
         std::nullopt},
        {"right", polyline({{100, 216}, {420, 216}}), Expected{"sgiRight", 2, clAqua}},
        {"left", polyline({{420, 216}, {100, 216}}), Expected{"sgiLeft", 1, clLime}},
        {"dot", {QPoint(300, 300)}, std::nullopt},
        {"up", polyline({{264, 380}, {264, 60}}), Expected{"sgiUp", 3, clFuchsia}},
        {"down", polyline({{264, 60}, {264, 380}}), Expected{"sgiDown", 4, clRed}},
    };
}

// Small shifts so the same shape does not land on the same pixels every time.
const QList<QPoint> kShifts = {{0, 0}, {-30, 12}, {25, -16}, {8, 30}, {-14, -28}};

int gestureCount() {
    const QByteArray value = qgetenv("GS_SOAK_GESTURES");
    bool ok = false;
    const int count = value.toInt(&ok);
    return ok && count > 0 ? count : 20000;
}

// Resident set size in bytes, as the kernel counts it.
long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long total = 0;
    long long resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes handed out by malloc and not yet freed: a leak shows here byte for byte, while the
// resident size only moves page by page and keeps whatever the allocator does not return.
long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return -1;
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

struct Sample {
    long long resident;
    long long heap;
};

Sample sample() {
    return {residentBytes(), heapInUse()};
}

double mebibytes(long long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void manyGesturesInARow();

private:
    QWindow* window() const { return Form1->windowHandle(); }
    void draw(const QList<QPoint>& windowPoints, Pointer pointer);
    // Compares the log with the lines expected since the last checkpoint, then empties both.
    void checkAndClearLog(int gesturesSoFar);

    std::unique_ptr<TApplication> application_;
    QPointingDevice* touchScreen_ = nullptr;
    QStringList expectedLines_;
    QStringList shown_;
    QStringList expectedShown_;
};

void SoakTest::init() {
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
    application_->SetMessagePresenter([this](TMessageKind kind, const QString& text) {
        shown_ << (kind == TMessageKind::Exception ? QStringLiteral("exception: ")
                                                   : QStringLiteral("message: ")) +
                      text;
    });
    Form1 = nullptr;
    application_->CreateForm(Form1);
    QVERIFY(Form1 != nullptr);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    if (touchScreen_ == nullptr) {
        touchScreen_ = QTest::createTouchDevice();
    }
}

void SoakTest::cleanup() {
    if (window() != nullptr) {
        QTest::mouseRelease(window(), Qt::LeftButton);
    }
    application_.reset();
    Form1 = nullptr;
}

void SoakTest::draw(const QList<QPoint>& points, Pointer pointer) {
    if (pointer == Pointer::Mouse) {
        strokes::drag(window(), points);
        return;
    }
    QTest::touchEvent(window(), touchScreen_).press(0, points.front(), window());
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::touchEvent(window(), touchScreen_).move(0, points[i], window());
    }
    QTest::touchEvent(window(), touchScreen_).release(0, points.back(), window());
}

void SoakTest::checkAndClearLog(int gesturesSoFar) {
    const QStringList lines = Form1->Memo1->Lines->Count() == 0
                                  ? QStringList()
                                  : Form1->Memo1->Lines->Text().split(u'\n');
    if (lines != expectedLines_) {
        qsizetype first = 0;
        while (first < lines.size() && first < expectedLines_.size() &&
               lines[first] == expectedLines_[first]) {
            ++first;
        }
        const QString message =
            QStringLiteral(
                "log differs after %1 gestures at line %2 of this stretch: got \"%3\","
                " expected \"%4\" (%5 lines, %6 expected)")
                .arg(gesturesSoFar)
                .arg(first)
                .arg(first < lines.size() ? lines[first] : QStringLiteral("<end>"))
                .arg(first < expectedLines_.size() ? expectedLines_[first]
                                                   : QStringLiteral("<end>"))
                .arg(lines.size())
                .arg(expectedLines_.size());
        QFAIL(qPrintable(message));
    }
    QCOMPARE(shown_, expectedShown_);
    Form1->Memo1->Lines->Clear();
    expectedLines_.clear();
    shown_.clear();
    expectedShown_.clear();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SoakTest::manyGesturesInARow() {
    const int count = gestureCount();
    const std::vector<Kind> table = kinds();

    // Every call of the handler, in the order it came: the gesture's number, or -1 for a call
    // that threw.
    std::vector<int> calls;
    std::vector<int> expectedCalls;
    const TGestureEvent report = Form1->Panel1->OnGesture;
    Form1->Panel1->OnGesture = [&](TObject* sender, const TGestureEventInfo& info, bool& handled) {
        if (calls.size() % kThrowEvery == kThrowEvery / 2) {
            calls.push_back(-1);
            throw Exception(QStringLiteral("handler fault %1").arg(calls.size()));
        }
        calls.push_back(info.GestureID);
        report(sender, info, handled);
    };

    TColor expectedColor = Form1->Color();
    std::optional<Sample> atBaseline;
    QElapsedTimer clock;
    clock.start();

    for (int i = 0; i < count; ++i) {
        const Kind& kind = table[static_cast<std::size_t>(i) % table.size()];
        const QPoint shift = kShifts[(i / static_cast<int>(table.size())) % kShifts.size()];
        // Every tenth round of the table is drawn with a finger, the others with the mouse.
        // (QTest sleeps a millisecond for every touch step, so fingers are kept to a tenth.)
        const Pointer pointer =
            (i / static_cast<int>(table.size())) % 10 == 7 ? Pointer::Finger : Pointer::Mouse;
        const QList<QPoint> stroke = strokes::shifted(kind.stroke, shift);

        draw(strokes::shifted(stroke, kPanelOrigin), pointer);
        QCoreApplication::processEvents();

        if (kind.expected) {
            if (expectedCalls.size() % kThrowEvery == kThrowEvery / 2) {
                expectedCalls.push_back(-1);
                expectedShown_
                    << QStringLiteral("exception: handler fault %1").arg(expectedCalls.size());
            } else {
                expectedCalls.push_back(kind.expected->number);
                expectedLines_ << kind.expected->identifier + QStringLiteral(" Gesture ID = ") +
                                      QString::number(kind.expected->number)
                               << QStringLiteral("x = %1   y = %2   angle = 0")
                                      .arg(stroke.front().x())
                                      .arg(stroke.front().y())
                               << QStringLiteral(" ");
                expectedColor = kind.expected->color;
            }
        }
        if (calls != expectedCalls) {
            QFAIL(qPrintable(QStringLiteral("gesture %1 (%2 by %3): %4 handler calls so far, %5 "
                                            "expected; last %6, expected %7")
                                 .arg(i)
                                 .arg(QString::fromLatin1(kind.name))
                                 .arg(pointer == Pointer::Mouse ? "mouse" : "finger")
                                 .arg(calls.size())
                                 .arg(expectedCalls.size())
                                 .arg(calls.empty() ? 0 : calls.back())
                                 .arg(expectedCalls.empty() ? 0 : expectedCalls.back())));
        }
        QCOMPARE(Form1->Color(), expectedColor);

        // MARK(multi-touch): zoom, pan, rotate, two-finger tap and press-and-tap through
        // QTest::touchEvent belong in this loop once the panel raises them.

        if ((i + 1) % kCheckpoint == 0 || i + 1 == count) {
            checkAndClearLog(i + 1);
            if (QTest::currentTestFailed()) {
                return;
            }
            if (i + 1 == kCheckpoint) {
                atBaseline = sample();
            }
        }
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const Sample atEnd = sample();

    QCOMPARE(Form1->Color(), expectedColor);
    QVERIFY(!expectedCalls.empty());

    std::printf(
        "soak: %d gestures (%zu handler calls, %zu of them thrown) in %.1f s: %.0f "
        "gestures/s\n",
        count, calls.size(), static_cast<std::size_t>(std::count(calls.begin(), calls.end(), -1)),
        seconds, count / seconds);
    if (!atBaseline) {
        std::printf("soak: fewer than %d gestures, no memory comparison\n", kCheckpoint);
        return;
    }
    std::printf("soak: resident %.2f MiB after %d gestures, %.2f MiB after %d (%+.0f KiB)\n",
                mebibytes(atBaseline->resident), kCheckpoint, mebibytes(atEnd.resident), count,
                static_cast<double>(atEnd.resident - atBaseline->resident) / 1024.0);
#if defined(__SANITIZE_ADDRESS__)
    // Freed memory waits in the sanitizer's quarantine, so the resident size grows here by
    // design; in this build LeakSanitizer at exit is the check.
    std::printf("soak: memory bound not checked in the sanitizer build\n");
#else
    std::printf("soak: heap in use %.2f MiB after %d gestures, %.2f MiB after %d (%+.0f KiB)\n",
                mebibytes(atBaseline->heap), kCheckpoint, mebibytes(atEnd.heap), count,
                static_cast<double>(atEnd.heap - atBaseline->heap) / 1024.0);
    std::fflush(stdout);
    // The log is emptied at every checkpoint (which also drops its undo history), so both
    // samples hold the same few lines of log text and whatever grows in between is kept by
    // something else. Caches (glyphs, backing store, the allocator's own pools) are full well
    // before the first checkpoint.
    QVERIFY2(atEnd.heap - atBaseline->heap < 256 * 1024,
             "the heap grew by more than 256 KiB between the checkpoints");
    QVERIFY2(atEnd.resident - atBaseline->resident < 2 * 1024 * 1024,
             "the resident size grew by more than 2 MiB between the checkpoints");
#endif
}

GS_GUARDED_TEST_MAIN(SoakTest)
#include "soak_test.moc"
