// SPDX-License-Identifier: MIT
// The real main window driven with a touchpad through Qt's own delivery: native gesture events
// handed to the window system interface for the shown window, as the xcb and wayland plugins
// hand them over, under the offscreen platform.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QPointingDevice>
#include <QTest>

#include <numbers>
#include <vector>

#include "app/unit1.h"
#include "platform/components/tapplication.h"
#include "platform/components/to_qcolor.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/main_window_strokes.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

namespace {

// One thing the user does: a native gesture event, a mouse stroke drawn across the panel, or a
// two-finger scroll.
struct Step {
    enum Kind { Gesture, MouseStroke, TwoFingerScroll } kind = Gesture;
    Qt::NativeGestureType type = Qt::BeginNativeGesture;
    double value = 0;
    QPointF delta;
    int fingers = 2;
};
using Steps = QList<Step>;

Step begin(int fingers = 2) {
    return {Step::Gesture, Qt::BeginNativeGesture, 0, {}, fingers};
}
Step end(int fingers = 2) {
    return {Step::Gesture, Qt::EndNativeGesture, 0, {}, fingers};
}
Step mouseStroke() {
    return {Step::MouseStroke, Qt::BeginNativeGesture, 0, {}, 0};
}
Step twoFingerScroll() {
    return {Step::TwoFingerScroll, Qt::BeginNativeGesture, 0, {}, 2};
}
// `value` as Qt gives it: a step of the scale, or of the rotation in degrees, clockwise positive.
Steps repeated(Qt::NativeGestureType type, double value, int n, QPointF delta = {},
               int fingers = 2) {
    return Steps(n, Step{Step::Gesture, type, value, delta, fingers});
}
Steps pinch(double scaleStep, int n) {
    return Steps{begin()} + repeated(Qt::ZoomNativeGesture, scaleStep, n) + Steps{end()};
}
Steps turn(double clockwiseDegreesStep, int n) {
    return Steps{begin()} + repeated(Qt::RotateNativeGesture, clockwiseDegreesStep, n) +
           Steps{end()};
}

struct Recorded {
    TGestureEventInfo info;
    TColor colorAfter;
    int linesAfter;
};

QStringList reportLines(const QString& identifier, int number, const QString& angle) {
    return {identifier + QStringLiteral(" Gesture ID = ") + QString::number(number),
            QStringLiteral("x = 120   y = 45   angle = ") + angle, QStringLiteral(" ")};
}

}  // namespace

Q_DECLARE_METATYPE(Steps)

class Form1TouchpadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void touchpadGestureReachesLogAndColour_data();
    void touchpadGestureReachesLogAndColour();

private:
    void play(QWidget* over, QPoint at, const Steps& steps);

    QPointingDevice* touchpad_ = nullptr;
    ShownForm1 form_;
    std::vector<Recorded> events_;
    ulong timestamp_ = 1000;
};

void Form1TouchpadTest::initTestCase() {
    touchpad_ = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
}

// The device stays registered with Qt until it is deleted; nothing else deletes it.
void Form1TouchpadTest::cleanupTestCase() {
    delete touchpad_;
    touchpad_ = nullptr;
}

void Form1TouchpadTest::init() {
    events_.clear();
    QVERIFY(form_.open([](TMessageKind, const QString& text) {
        QFAIL(qPrintable(QStringLiteral("unexpected message: ") + text));
    }));
    TGestureEvent report = Form1->Panel1->OnGesture;
    Form1->Panel1->OnGesture = [this, report](TObject* sender, const TGestureEventInfo& info,
                                              bool& handled) {
        report(sender, info, handled);
        events_.push_back({info, Form1->Color(), Form1->Memo1->Lines->Count()});
    };
}

void Form1TouchpadTest::cleanup() {
    form_.close();
}

// Every step with the pointer resting at `at` in `over`'s client coordinates, as it rests while
// fingers move on a touchpad; each event is delivered before the next is made.
void Form1TouchpadTest::play(QWidget* over, QPoint at, const Steps& steps) {
    QWindow* window = Form1->windowHandle();
    const QPointF local = over->mapTo(Form1, QPointF(at));
    const QPointF global = over->mapToGlobal(QPointF(at));
    for (const Step& step : steps) {
        timestamp_ += 10;
        switch (step.kind) {
            case Step::Gesture:
                QWindowSystemInterface::handleGestureEventWithValueAndDelta(
                    window, timestamp_, touchpad_, step.type, step.value, step.delta, local, global,
                    step.fingers);
                break;
            case Step::MouseStroke:
                strokes::drag(window, strokes::shifted(strokes::mainWindowStroke(u"right").points,
                                                       Form1->Panel1->pos()));
                break;
            case Step::TwoFingerScroll:
                for (Qt::ScrollPhase phase : {Qt::ScrollBegin, Qt::ScrollUpdate, Qt::ScrollUpdate,
                                              Qt::ScrollUpdate, Qt::ScrollEnd}) {
                    const QPoint pixels = phase == Qt::ScrollUpdate ? QPoint(0, 40) : QPoint();
                    QWindowSystemInterface::handleWheelEvent(window, timestamp_, touchpad_, local,
                                                             global, pixels, pixels, Qt::NoModifier,
                                                             phase);
                }
                break;
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}

void Form1TouchpadTest::touchpadGestureReachesLogAndColour_data() {
    QTest::addColumn<bool>("overLog");  // the pointer rests on the log, not the panel
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("lines");
    // The colour the first event gives, with no line written yet; the last colour.
    QTest::addColumn<TColor>("colorAtBegin");
    QTest::addColumn<TColor>("color");

    const QStringList zoom = reportLines(QStringLiteral("igZoom"), 259, QStringLiteral("0"));
    const QStringList pan = reportLines(QStringLiteral("igPan"), 260, QStringLiteral("0"));
    // Eight steps of 3 degrees: 24 degrees in radians.
    const QStringList counterClockwise =
        reportLines(QStringLiteral("igRotate"), 261, QStringLiteral("0.418879020478639"));
    const QStringList clockwise =
        reportLines(QStringLiteral("igRotate"), 261, QStringLiteral("-0.418879020478639"));
    const auto right = strokes::mainWindowStroke(u"right");
    const QStringList stroke =
        QStringList{right.expected->identifier + QStringLiteral(" Gesture ID = ") +
                        QString::number(right.expected->number),
                    QStringLiteral("x = %1   y = %2   angle = 0")
                        .arg(right.points.front().x())
                        .arg(right.points.front().y()),
                    QStringLiteral(" ")};

    QTest::newRow("pinch out") << false << pinch(0.05, 8) << zoom << clBlue << clBlue;
    QTest::newRow("pinch in") << false << pinch(-0.05, 8) << zoom << clBlue << clBlue;
    QTest::newRow("rotate counter-clockwise")
        << false << turn(-3, 8) << counterClockwise << clGray << clGray;
    QTest::newRow("rotate clockwise") << false << turn(3, 8) << clockwise << clGray << clGray;
    QTest::newRow("three-finger swipe")
        << false
        << Steps{begin(3)} + repeated(Qt::PanNativeGesture, 0, 6, {0, -6}, 3) + Steps{end(3)} << pan
        << clSilver << clSilver;
    QTest::newRow("pinch over the log")
        << true << pinch(0.05, 8) << QStringList() << clBtnFace << clBtnFace;
    // Its lines come when the next gesture begins, and the next one is reported whole.
    QTest::newRow("cut off without its end, then a rotation")
        << false << Steps{begin()} + repeated(Qt::ZoomNativeGesture, 0.05, 8) + turn(-3, 8)
        << zoom + counterClockwise << clBlue << clGray;
    QTest::newRow("tiny pinch under the threshold")
        << false << pinch(0.02, 5) << QStringList() << clBtnFace << clBtnFace;
    QTest::newRow("interleaved with a mouse stroke")
        << false
        << Steps{begin()} + repeated(Qt::ZoomNativeGesture, 0.05, 4) + Steps{mouseStroke()} +
               repeated(Qt::ZoomNativeGesture, 0.05, 4) + Steps{end()}
        << stroke + zoom << clBlue << right.expected->color;
    QTest::newRow("two-finger scroll stays a wheel")
        << false << Steps{twoFingerScroll()} << QStringList() << clBtnFace << clBtnFace;
}

void Form1TouchpadTest::touchpadGestureReachesLogAndColour() {
    QFETCH(bool, overLog);
    QFETCH(Steps, steps);
    QFETCH(QStringList, lines);
    QFETCH(TColor, colorAtBegin);
    QFETCH(TColor, color);

    // Proof that a scroll reached the panel, so that nothing raised means it stayed a wheel.
    int wheels = 0;
    struct WheelCounter : QObject {
        int& count;
        explicit WheelCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Wheel ? 1 : 0;
            return false;
        }
    } counter(wheels);
    Form1->Panel1->installEventFilter(&counter);
    const QFont logFont = Form1->Memo1->font();

    if (overLog) {
        play(Form1->Memo1, QPoint(96, 200), steps);
    } else {
        play(Form1->Panel1, QPoint(120, 45), steps);
    }
    Form1->Panel1->removeEventFilter(&counter);

    const QString text = Form1->Memo1->toPlainText();
    QCOMPARE(text.isEmpty() ? QStringList() : text.split(u'\n'), lines);
    QCOMPARE(Form1->Color(), color);
    QCOMPARE(Form1->Panel1->Color(), clSilver);
    QCOMPARE(Form1->Memo1->font(), logFont);
    if (steps.front().kind == Step::TwoFingerScroll) {
        QVERIFY(wheels > 0);
    }
    if (lines.isEmpty()) {
        QVERIFY(events_.empty());
        return;
    }
    // Colour as soon as the gesture begins, lines only once it ends.
    QVERIFY(!events_.empty());
    QCOMPARE(events_.front().info.Flags, gfBegin);
    QCOMPARE(events_.front().colorAfter, colorAtBegin);
    QCOMPARE(events_.front().linesAfter, 0);
    for (const Recorded& r : events_) {
        if (r.info.Flags != 0 || r.info.GestureID >= 259) {
            // The pointer where it rests, in the panel's client coordinates.
            QCOMPARE(r.info.Location, (TPoint{120, 45}));
            QVERIFY((r.info.Flags & gfInertia) == 0);
        }
    }
}

GS_GUARDED_TEST_MAIN(Form1TouchpadTest)
#include "form1_touchpad_test.moc"
