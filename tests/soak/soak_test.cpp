// SPDX-License-Identifier: MIT
// A long session: the real main window takes many gestures in a row (every registered shape
// by mouse and by finger, strokes that must be rejected, two-finger zoom, pan, rotate and taps,
// a handler that throws now and then) and afterwards the log, the colour and the memory are
// what they should be.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointingDevice>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include "app/unit1.h"
#include "gestures/catalogue.h"
#include "platform/components/tapplication.h"
#include "platform/services/exception.h"
#include "tests/support/finger_paths.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/main_window_strokes.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window
constexpr int kCheckpoint = 1000;   // gestures between log checks; also the memory baseline
constexpr int kThrowEvery = 37;     // every 37th stroke gesture's handler throws
using fingers::kDegree;

using strokes::Expected;

// Points about 15 pixels apart, as a quick hand gives them: the ink trail is stroked again on
// every repaint, so denser strokes would make the run slow without reaching any other path.
constexpr strokes::Pace kQuickHand{.step = 15, .circleSteps = 24};

enum class TouchKind { Zoom, Pan, Rotate, TwoFingerTap, PressAndTap };

// A two-finger gesture on the panel.
struct TouchGesture {
    const char* name;
    TouchKind kind;
    Expected expected;
    QPoint location;                     // in Panel1's client coordinates, before the shift
    std::optional<double> angleDegrees;  // the angle the log reports, where it is not 0
};

const std::vector<TouchGesture>& touchGestures() {
    static const std::vector<TouchGesture> gestures = {
        {"zoom", TouchKind::Zoom, {"igZoom", 259, clBlue}, {264, 216}, std::nullopt},
        {"pan", TouchKind::Pan, {"igPan", 260, clSilver}, {384, 216}, std::nullopt},
        {"rotate", TouchKind::Rotate, {"igRotate", 261, clGray}, {264, 216}, 60.0},
        {"two-finger tap",
         TouchKind::TwoFingerTap,
         {"igTwoFingerTap", 262, clMaroon},
         {245, 185},
         std::nullopt},
        {"press-and-tap",
         TouchKind::PressAndTap,
         {"igPressAndTap", 263, clOlive},
         {200, 200},
         std::nullopt},
    };
    return gestures;
}

using fingers::FingerPair;

// Coarser than the widget tests' paths: the soak plays thousands of them.
constexpr int kPathSteps = 12;

std::vector<FingerPair> twoFingerPath(QPoint centreFrom, QPoint centreTo, double distanceFrom,
                                      double distanceTo, double turnDegrees) {
    return fingers::twoFingerPath(centreFrom, centreTo, distanceFrom, distanceTo, turnDegrees,
                                  kPathSteps);
}

// A log line as expected: the whole text, or a prefix followed by an angle in radians that
// must lie within two degrees of the one given.
struct ExpectedLine {
    QString text;
    std::optional<double> angleDegrees;

    [[nodiscard]] bool matches(const QString& line) const {
        if (!angleDegrees) {
            return line == text;
        }
        if (!line.startsWith(text)) {
            return false;
        }
        bool ok = false;
        const double angle = line.mid(text.size()).replace(u',', u'.').toDouble(&ok);
        return ok && std::abs(angle - *angleDegrees * kDegree) <= 2 * kDegree;
    }

    [[nodiscard]] QString describe() const {
        return angleDegrees ? text + QStringLiteral("<%1 degrees>").arg(*angleDegrees) : text;
    }
};

// Small shifts so the same gesture does not land on the same pixels every time.
const QList<QPoint> kShifts = {{0, 0}, {-30, 12}, {25, -16}, {8, 30}, {-14, -28}};

enum class Pointer { Mouse, Finger };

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
    void cleanupTestCase();
    void manyGesturesInARow();

private:
    static QWindow* window() { return ShownForm1::window(); }
    void draw(const QList<QPoint>& windowPoints, Pointer pointer);
    void touch(TouchKind kind, QPoint shift);
    void playTwoFingers(const std::vector<FingerPair>& path);
    // A report that must reach the log and the colour, or, every kThrowEvery-th stroke
    // gesture, a handler that throws.
    void expectGesture(const Expected& expected, QPoint location,
                       std::optional<double> angleDegrees, bool mayThrow);
    // Compares the log with the lines expected since the last checkpoint, then empties both.
    void checkAndClearLog(int gesturesSoFar);

    ShownForm1 form_;
    QPointingDevice* touchScreen_ = nullptr;

    // Every report the handler saw, in the order it came: the gesture's number, -1 for a call
    // that threw, -2 for an interactive event out of its begin..end order. A multi-touch
    // gesture counts once, at its end. Emptied at every checkpoint, so the test's own
    // bookkeeping does not grow with the run and blur the memory comparison.
    std::vector<int> calls_;
    std::vector<int> expectedCalls_;
    std::size_t reports_ = 0;
    std::size_t thrown_ = 0;
    int strokeCalls_ = 0;
    int expectedStrokeCalls_ = 0;
    int openInteractive_ = 0;

    std::vector<ExpectedLine> expectedLines_;
    TColor expectedColor_ = clBtnFace;
    QStringList shown_;
    QStringList expectedShown_;
};

void SoakTest::init() {
    QVERIFY(form_.open([this](TMessageKind kind, const QString& text) {
        shown_ << (kind == TMessageKind::Exception ? QStringLiteral("exception: ")
                                                   : QStringLiteral("message: ")) +
                      text;
    }));
    if (touchScreen_ == nullptr) {
        touchScreen_ = QTest::createTouchDevice();
    }
}

void SoakTest::cleanup() {
    form_.close();
}

void SoakTest::cleanupTestCase() {
    // QTest hands the device over to the test; it unregisters itself when deleted.
    delete touchScreen_;
    touchScreen_ = nullptr;
}

void SoakTest::draw(const QList<QPoint>& points, Pointer pointer) {
    if (pointer == Pointer::Mouse) {
        strokes::drag(window(), points);
        return;
    }
    strokes::fingerDrag(window(), touchScreen_, points);
}

void SoakTest::playTwoFingers(const std::vector<FingerPair>& path) {
    QWidget* panel = Form1->Panel1;
    QTest::touchEvent(panel, touchScreen_)
        .press(0, path.front().first)
        .press(1, path.front().second);
    for (std::size_t i = 1; i < path.size(); ++i) {
        QTest::touchEvent(panel, touchScreen_).move(0, path[i].first).move(1, path[i].second);
    }
    QTest::touchEvent(panel, touchScreen_)
        .release(0, path.back().first)
        .release(1, path.back().second);
}

void SoakTest::touch(TouchKind kind, QPoint shift) {
    const QPoint c = QPoint(264, 216) + shift;
    switch (kind) {
        case TouchKind::Zoom:
            playTwoFingers(twoFingerPath(c, c, 80, 240, 0));
            break;
        case TouchKind::Pan:
            playTwoFingers(twoFingerPath(c, c + QPoint(120, 0), 100, 100, 0));
            break;
        case TouchKind::Rotate:
            playTwoFingers(twoFingerPath(c, c, 160, 160, 60));
            break;
        case TouchKind::TwoFingerTap:
            QTest::touchEvent(Form1->Panel1, touchScreen_)
                .press(0, QPoint(200, 200) + shift)
                .press(1, QPoint(290, 170) + shift);
            QTest::touchEvent(Form1->Panel1, touchScreen_)
                .release(0, QPoint(200, 200) + shift)
                .release(1, QPoint(290, 170) + shift);
            break;
        case TouchKind::PressAndTap: {
            // One sequence for all steps, so the finger named stationary keeps its place. The
            // tapping finger must land well after the held one, which only time can show.
            const QPoint held = QPoint(200, 200) + shift;
            const QPoint tapped = QPoint(290, 170) + shift;
            auto sequence = QTest::touchEvent(Form1->Panel1, touchScreen_, false);
            sequence.press(0, held).commit();
            QTest::qWait(120);
            sequence.stationary(0).press(1, tapped).commit();
            sequence.stationary(0).release(1, tapped).commit();
            sequence.release(0, held).commit();
            break;
        }
    }
}

void SoakTest::expectGesture(const Expected& expected, QPoint location,
                             std::optional<double> angleDegrees, bool mayThrow) {
    if (mayThrow && expectedStrokeCalls_++ % kThrowEvery == kThrowEvery / 2) {
        expectedCalls_.push_back(-1);
        expectedShown_ << QStringLiteral("exception: handler fault %1").arg(expectedStrokeCalls_);
        return;
    }
    expectedCalls_.push_back(expected.number);
    expectedLines_.push_back(
        {expected.identifier + QStringLiteral(" Gesture ID = ") + QString::number(expected.number),
         std::nullopt});
    const QString place =
        QStringLiteral("x = %1   y = %2   angle = ").arg(location.x()).arg(location.y());
    if (angleDegrees) {
        expectedLines_.push_back({place, angleDegrees});
    } else {
        expectedLines_.push_back({place + u'0', std::nullopt});
    }
    expectedLines_.push_back({QStringLiteral(" "), std::nullopt});
    expectedColor_ = expected.color;
}

void SoakTest::checkAndClearLog(int gesturesSoFar) {
    const QStringList lines = Form1->Memo1->Lines->Count() == 0
                                  ? QStringList()
                                  : Form1->Memo1->Lines->Text().split(u'\n');
    const auto expectedCount = static_cast<qsizetype>(expectedLines_.size());
    qsizetype first = 0;
    while (first < lines.size() && first < expectedCount &&
           expectedLines_[static_cast<std::size_t>(first)].matches(lines[first])) {
        ++first;
    }
    if (first != lines.size() || first != expectedCount) {
        QFAIL(qPrintable(
            QStringLiteral("log differs after %1 gestures at line %2 of this stretch: got \"%3\","
                           " expected \"%4\" (%5 lines, %6 expected)")
                .arg(gesturesSoFar)
                .arg(first)
                .arg(first < lines.size() ? lines[first] : QStringLiteral("<end>"))
                .arg(first < expectedCount
                         ? expectedLines_[static_cast<std::size_t>(first)].describe()
                         : QStringLiteral("<end>"))
                .arg(lines.size())
                .arg(expectedCount)));
    }
    QCOMPARE(shown_, expectedShown_);
    reports_ += calls_.size();
    thrown_ += static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), -1));
    calls_ = {};
    expectedCalls_ = {};
    Form1->Memo1->Lines->Clear();
    expectedLines_.clear();
    shown_.clear();
    expectedShown_.clear();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SoakTest::manyGesturesInARow() {
    const int count = gestureCount();
    const std::vector<strokes::MainWindowStroke> strokeTable =
        strokes::mainWindowStrokes(kQuickHand);
    const std::vector<TouchGesture>& touchTable = touchGestures();
    // A round: every stroke of the table, then one two-finger gesture.
    const int round = static_cast<int>(strokeTable.size()) + 1;

    const TGestureEvent report = Form1->Panel1->OnGesture;
    Form1->Panel1->OnGesture = [&](TObject* sender, const TGestureEventInfo& info, bool& handled) {
        if (gestures::standardIdentifier(info.GestureID)) {
            if (strokeCalls_++ % kThrowEvery == kThrowEvery / 2) {
                calls_.push_back(-1);
                throw Exception(QStringLiteral("handler fault %1").arg(strokeCalls_));
            }
            calls_.push_back(info.GestureID);
            report(sender, info, handled);
            return;
        }
        // An interactive gesture: a begin, updates of the same gesture, an end.
        if ((info.Flags & gfBegin) != 0 ? openInteractive_ != 0
                                        : openInteractive_ != info.GestureID) {
            calls_.push_back(-2);
        }
        openInteractive_ = info.GestureID;
        report(sender, info, handled);
        if ((info.Flags & gfEnd) != 0) {
            calls_.push_back(info.GestureID);
            openInteractive_ = 0;
        }
    };

    std::optional<Sample> atBaseline;
    QElapsedTimer clock;
    clock.start();

    for (int i = 0; i < count; ++i) {
        const int roundNumber = i / round;
        const auto slot = static_cast<std::size_t>(i % round);
        const QPoint shift = kShifts[roundNumber % kShifts.size()];
        QString what;

        if (slot < strokeTable.size()) {
            const strokes::MainWindowStroke& kind = strokeTable[slot];
            // Every tenth round draws its strokes with a finger, the others with the mouse:
            // QTest sleeps a millisecond for every touch step.
            const Pointer pointer = roundNumber % 10 == 7 ? Pointer::Finger : Pointer::Mouse;
            const QList<QPoint> stroke = strokes::shifted(kind.points, shift);
            draw(strokes::shifted(stroke, kPanelOrigin), pointer);
            if (kind.expected) {
                expectGesture(*kind.expected, stroke.front(), std::nullopt, true);
            }
            what = kind.name + (pointer == Pointer::Mouse ? QStringLiteral(" by mouse")
                                                          : QStringLiteral(" by finger"));
        } else {
            const TouchGesture& gesture =
                touchTable[static_cast<std::size_t>(roundNumber) % touchTable.size()];
            touch(gesture.kind, shift);
            expectGesture(gesture.expected, gesture.location + shift, gesture.angleDegrees, false);
            what = QString::fromLatin1(gesture.name);
        }
        QCoreApplication::processEvents();

        if (calls_ != expectedCalls_) {
            QFAIL(qPrintable(QStringLiteral("gesture %1 (%2): %3 reports so far, %4 expected; "
                                            "last %5, expected %6")
                                 .arg(i)
                                 .arg(what)
                                 .arg(calls_.size())
                                 .arg(expectedCalls_.size())
                                 .arg(calls_.empty() ? 0 : calls_.back())
                                 .arg(expectedCalls_.empty() ? 0 : expectedCalls_.back())));
        }
        if (Form1->Color() != expectedColor_) {
            QFAIL(qPrintable(QStringLiteral("gesture %1 (%2): window colour %3, expected %4")
                                 .arg(i)
                                 .arg(what)
                                 .arg(Form1->Color())
                                 .arg(expectedColor_)));
        }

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

    QCOMPARE(Form1->Color(), expectedColor_);
    QVERIFY(reports_ > 0);

    std::printf(
        "soak: %d gestures (%zu reports, %zu of them thrown) in %.1f s: %.0f "
        "gestures/s\n",
        count, reports_, thrown_, seconds, count / seconds);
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
    // The log is emptied at every checkpoint, which also drops its undo history, so both
    // samples are taken with an empty log and whatever grew in between is held by something
    // else. Caches (glyphs, the backing store, the allocator's pools) fill up well before the
    // first checkpoint.
    QVERIFY2(atEnd.heap - atBaseline->heap < 256 * 1024,
             "the heap grew by more than 256 KiB between the checkpoints");
    QVERIFY2(atEnd.resident - atBaseline->resident < 2 * 1024 * 1024,
             "the resident size grew by more than 2 MiB between the checkpoints");
#endif
}

GS_GUARDED_TEST_MAIN(SoakTest)
#include "soak_test.moc"
