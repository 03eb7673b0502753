// SPDX-License-Identifier: MIT
// The real main window driven with touch: two-finger gestures and one-finger strokes on the
// panel, touches and press-and-hold on the log, under the offscreen platform.
#include <QApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/unit1.h"
#include "gestures/catalogue.h"
#include "platform/components/tapplication.h"
#include "platform/components/to_qcolor.h"
#include "platform/input/press_and_hold.h"
#include "tests/support/finger_paths.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/main_window_strokes.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

namespace {

using fingers::FingerPair;
using fingers::kDegree;
using fingers::twoFingerPath;

// Drives the shown main window with synthetic touch events and checks what the user would see: the
// lines in Memo1 and the colour of the window. Around each test, init opens the window and cleanup
// closes it, while one touch device serves the whole run. Once the window is open, its handler on
// Panel1 is wrapped, so that each gesture event first runs the real report and is then stored in
// events_ with the resulting state. Tests play finger paths, wait for the log to fill, and compare
// the stored events with the text and colour.
struct Recorded {
    TGestureEventInfo info;
    TColor colorAfter;
    // Counted once the report has run, so 0 on a begin event shows that the report wrote nothing
    // at that point.
    int linesAfter;
};

}  // namespace

// The data tables keep a path as a column value, which Qt stores by meta type. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<FingerPair>)

class Form1TouchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void twoFingerGestureReachesLogAndColour_data();
    void twoFingerGestureReachesLogAndColour();
    void tapsReachLogAndColour_data();
    void tapsReachLogAndColour();
    void oneFingerStrokeIsReportedLikeMouseStroke_data();
    void oneFingerStrokeIsReportedLikeMouseStroke();
    void secondFingerTurnsStrokeIntoPan();
    void cancelEndsGestureAndDropsStroke();
    void onlyEnabledGesturesAreRaised();
    void unhandledGestureGoesOnToParent_data();
    void unhandledGestureGoesOnToParent();
    void touchesOnLogRaiseNothing();
    void pressAndHoldOnLogOpensContextMenu_data();
    void pressAndHoldOnLogOpensContextMenu();

private:
    // Wraps the report so every event the panel raises is seen, with the window's colour and
    // the log's length right after the report handled it.
    void recordPanelEvents();
    void playTwoFingers(QWidget* widget, const std::vector<FingerPair>& path);
    // An empty log gives a list holding one empty string, not an empty list, so tests for "nothing
    // written" use the line count or the plain text instead.
    [[nodiscard]] QStringList log() const { return Form1->Memo1->toPlainText().split(u'\n'); }

    // Owned by this class from initTestCase to cleanupTestCase and shared by all tests, so a test
    // has to lift or cancel its fingers before the next one presses them again.
    QPointingDevice* device_ = nullptr;
    ShownForm1 form_;
    // Filled by the wrapper that recordPanelEvents installs, in the order the events are raised,
    // and emptied before each test.
    std::vector<Recorded> events_;
};

void Form1TouchTest::initTestCase() {
    device_ = QTest::createTouchDevice();
}

// The device stays registered with Qt until it is deleted; nothing else deletes it.
void Form1TouchTest::cleanupTestCase() {
    delete device_;
    device_ = nullptr;
}

void Form1TouchTest::init() {
    events_.clear();
    // A message from the window fails the test through the callback. QFAIL returns from the lambda
    // alone, but the failure is still recorded against the running test.
    QVERIFY(form_.open([](TMessageKind, const QString& text) {
        QFAIL(qPrintable(QStringLiteral("unexpected message: ") + text));
    }));
    // Has to follow open, because it reaches through Form1 to the panel and its handler.
    recordPanelEvents();
}

void Form1TouchTest::cleanup() {
    form_.close();
}

void Form1TouchTest::recordPanelEvents() {
    // The window's own handler is taken out before the property is overwritten and is captured by
    // value, since the wrapper goes on being called after this method returns.
    TGestureEvent report = Form1->Panel1->OnGesture;
    Form1->Panel1->OnGesture = [this, report](TObject* sender, const TGestureEventInfo& info,
                                              bool& handled) {
        report(sender, info, handled);
        // Stored after the call to report, so colour and line count show the effect of this very
        // event and not the state before it.
        events_.push_back({info, Form1->Color(), Form1->Memo1->Lines->Count()});
    };
}

// Plays a whole gesture: both fingers down at the first pair, one move for each later pair, both
// up at the last pair. The path must not be empty, as its front and back are read unchecked.
void Form1TouchTest::playTwoFingers(QWidget* widget, const std::vector<FingerPair>& path) {
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // both fingers arrive in one touch event.
    QTest::touchEvent(widget, device_).press(0, path.front().first).press(1, path.front().second);
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Runs the event loop between moves, so that queued work and timers get their turn as they
        // would with real fingers.
        QTest::qWait(5);
        QTest::touchEvent(widget, device_).move(0, path[i].first).move(1, path[i].second);
    }
    QTest::touchEvent(widget, device_).release(0, path.back().first).release(1, path.back().second);
}

void Form1TouchTest::twoFingerGestureReachesLogAndColour_data() {
    QTest::addColumn<std::vector<FingerPair>>("path");  // in Panel1's client coordinates
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("number");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QPoint>("location");
    QTest::addColumn<double>("angleDegrees");
    QTest::addColumn<int>("distance");

    // Midpoint between the fingers at the start of every row. Zoom and rotation keep it, so they
    // also expect it as the final location.
    const QPoint c(264, 216);
    // The spacing grows from 80 to 240, and the expected distance is the spacing at the end: 240
    // here, 80 for the pinch in.
    QTest::newRow("pinch out") << twoFingerPath(c, c, 80, 240, 0) << "igZoom" << 259 << clBlue << c
                               << 0.0 << 240;
    QTest::newRow("pinch in") << twoFingerPath(c, c, 240, 80, 0) << "igZoom" << 259 << clBlue << c
                              << 0.0 << 80;
    // Counter-clockwise angles are positive. The distance of 0 in the rotation rows is a filler,
    // because the test does not compare distances for number 261.
    QTest::newRow("rotate counter-clockwise")
        << twoFingerPath(c, c, 160, 160, 60) << "igRotate" << 261 << clGray << c << 60.0 << 0;
    QTest::newRow("rotate clockwise")
        << twoFingerPath(c, c, 160, 160, -45) << "igRotate" << 261 << clGray << c << -45.0 << 0;
    // A pan is expected where the midpoint ends: (264 + 120, 216) = (384, 216) here, and (264, 216
    // - 130) = (264, 86) for the pan up.
    QTest::newRow("pan right") << twoFingerPath(c, c + QPoint(120, 0), 100, 100, 0) << "igPan"
                               << 260 << clSilver << c + QPoint(120, 0) << 0.0 << 100;
    QTest::newRow("pan up") << twoFingerPath(c, c - QPoint(0, 130), 100, 100, 0) << "igPan" << 260
                            << clSilver << c - QPoint(0, 130) << 0.0 << 100;
}

void Form1TouchTest::twoFingerGestureReachesLogAndColour() {
    QFETCH(std::vector<FingerPair>, path);
    QFETCH(QString, identifier);
    QFETCH(int, number);
    QFETCH(TColor, color);
    QFETCH(QPoint, location);
    QFETCH(double, angleDegrees);
    QFETCH(int, distance);

    playTwoFingers(Form1->Panel1, path);

    // Retries while events are processed, so the test goes on as soon as the three lines of one
    // report are there.
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    // Begin and end must come as separate events, unlike the taps, which carry both flags in one.
    QVERIFY(events_.size() >= 2);
    // Colour as soon as the gesture begins, lines only once it ends.
    const Recorded& first = events_.front();
    QCOMPARE(first.info.Flags, gfBegin);
    QCOMPARE(first.colorAfter, color);
    QCOMPARE(first.linesAfter, 0);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        QCOMPARE(events_[i].info.GestureID, number);
        // The begin flag belongs to the first event alone and the end flag to the last alone; a
        // second begin in the middle would mean that the gesture had been split in two.
        QCOMPARE((events_[i].info.Flags & gfBegin) != 0, i == 0);
        QCOMPARE((events_[i].info.Flags & gfEnd) != 0, i + 1 == events_.size());
        QVERIFY((events_[i].info.Flags & gfInertia) == 0);
    }
    const TGestureEventInfo& last = events_.back().info;
    QCOMPARE(last.Location, (TPoint{location.x(), location.y()}));
    if (number != 261) {
        // One unit of slack leaves room for finger positions and distance being rounded to whole
        // numbers.
        QVERIFY(qAbs(last.Distance - distance) <= 1);
    }

    const QStringList lines = log();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], identifier + QStringLiteral(" Gesture ID = ") + QString::number(number));
    const QString place =
        QStringLiteral("x = %1   y = %2   angle = ").arg(location.x()).arg(location.y());
    QVERIFY2(lines[1].startsWith(place), qPrintable(lines[1]));
    // An unturned gesture has to print exactly "0", so a small stray angle such as 0.01 fails here
    // instead of passing within a tolerance.
    if (angleDegrees == 0) {
        QCOMPARE(lines[1], place + u'0');
    } else {
        bool ok = false;
        const double angle = lines[1].mid(place.size()).replace(u',', u'.').toDouble(&ok);
        QVERIFY2(ok, qPrintable(lines[1]));
        // The log gives radians: 60 degrees is about 1.047, and anything from 58 to 62 degrees
        // passes.
        QVERIFY2(std::abs(angle - angleDegrees * kDegree) <= 2 * kDegree, qPrintable(lines[1]));
        // QCOMPARE allows doubles a relative difference of about one in 10^12, so the log has to
        // print the angle with nearly full precision; a value rounded to a few digits would fail.
        QCOMPARE(last.Angle, angle);
    }
    QCOMPARE(lines[2], QStringLiteral(" "));
    QCOMPARE(Form1->Color(), color);
    // The report recolours the window and must leave the panel as it was. In the pan rows both are
    // clSilver, so the other rows are the ones that tell them apart.
    QCOMPARE(Form1->Panel1->Color(), clSilver);
}

void Form1TouchTest::tapsReachLogAndColour_data() {
    QTest::addColumn<bool>("pressAndTap");
    QTest::newRow("two-finger tap") << false;
    QTest::newRow("press-and-tap") << true;
}

void Form1TouchTest::tapsReachLogAndColour() {
    QFETCH(bool, pressAndTap);
    const QPoint held(200, 200);
    const QPoint tapped(290, 170);

    // One sequence for all steps, so a finger named stationary keeps its place.
    auto touch = QTest::touchEvent(Form1->Panel1, device_, false);
    if (pressAndTap) {
        // The first finger is down alone for 200 ms before the second one taps and lifts beside
        // it; that order is what sets this branch apart from the two-finger tap, where both go
        // down and up together.
        touch.press(0, held).commit();
        QTest::qWait(200);
        touch.stationary(0).press(1, tapped).commit();
        QTest::qWait(60);
        touch.stationary(0).release(1, tapped).commit();
        QTest::qWait(20);
        touch.release(0, held).commit();
    } else {
        touch.press(0, held).press(1, tapped).commit();
        QTest::qWait(60);
        touch.release(0, held).release(1, tapped).commit();
    }

    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    // A tap is over once it is recognised, so a single event carries begin and end together.
    QCOMPARE(events_.size(), std::size_t{1});
    const TGestureEventInfo& info = events_.front().info;
    QVERIFY(info.Flags == (gfBegin | gfEnd));
    QCOMPARE(info.Angle, 0.0);
    const TColor color = pressAndTap ? clOlive : clMaroon;
    QCOMPARE(events_.front().colorAfter, color);
    if (pressAndTap) {
        QCOMPARE(info.GestureID, 263);
        QCOMPARE(info.Location, (TPoint{held.x(), held.y()}));
        // The tap is given relative to the held finger: (290 - 200, 170 - 200) = (90, -30).
        QCOMPARE(info.TapLocation, (TSmallPoint{90, -30}));
        QCOMPARE(log(), (QStringList{QStringLiteral("igPressAndTap Gesture ID = 263"),
                                     QStringLiteral("x = 200   y = 200   angle = 0"),
                                     QStringLiteral(" ")}));
    } else {
        QCOMPARE(info.GestureID, 262);
        // The midpoint of the two fingers: ((200 + 290) / 2, (200 + 170) / 2) = (245, 185).
        QCOMPARE(info.Location, (TPoint{245, 185}));
        QCOMPARE(info.Distance, 95);  // |(90, -30)| = 94.87
        QCOMPARE(log(), (QStringList{QStringLiteral("igTwoFingerTap Gesture ID = 262"),
                                     QStringLiteral("x = 245   y = 185   angle = 0"),
                                     QStringLiteral(" ")}));
    }
    QCOMPARE(Form1->Color(), color);
}

void Form1TouchTest::oneFingerStrokeIsReportedLikeMouseStroke_data() {
    QTest::addColumn<QList<QPoint>>("stroke");  // in Panel1's client coordinates
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("number");
    QTest::addColumn<TColor>("color");
    // Each expected report is dereferenced in the loop, so a stroke without one cannot be listed
    // here.
    for (const auto& [name, stroke, expected] :
         {strokes::mainWindowStroke(u"circle"), strokes::mainWindowStroke(u"left")}) {
        QTest::newRow(qPrintable(name))
            << stroke << expected->identifier << expected->number << expected->color;
    }
}

void Form1TouchTest::oneFingerStrokeIsReportedLikeMouseStroke() {
    QFETCH(QList<QPoint>, stroke);
    QFETCH(QString, identifier);
    QFETCH(int, number);
    QFETCH(TColor, color);

    QTest::touchEvent(Form1->Panel1, device_).press(0, stroke.front());
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        QTest::qWait(5);
        QTest::touchEvent(Form1->Panel1, device_).move(0, stroke[i]);
        // The trail is drawn from the finger, as from the mouse.
        QCOMPARE(Form1->Panel1->CurrentStroke().size(), static_cast<std::size_t>(i + 1));
    }
    QTest::touchEvent(Form1->Panel1, device_).release(0, stroke.back());

    // Exactly one report: a mouse stroke made up from the finger would add a second.
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    // The wait above ends at the third line; this delivers whatever is still queued, so that a
    // late second report would show up in the comparison below.
    QCoreApplication::processEvents();
    QCOMPARE(log(),
             (QStringList{identifier + QStringLiteral(" Gesture ID = ") + QString::number(number),
                          QStringLiteral("x = %1   y = %2   angle = 0")
                              .arg(stroke.front().x())
                              .arg(stroke.front().y()),
                          QStringLiteral(" ")}));
    QCOMPARE(events_.size(), std::size_t{1});
    // A drawn stroke has no begin or end, so its one event carries no flags, and its location is
    // the stroke's first point.
    QCOMPARE(events_.front().info.Flags, TInteractiveGestureFlags{0});
    QCOMPARE(Form1->Color(), color);
    QVERIFY(Form1->Panel1->CurrentStroke().empty());
}

void Form1TouchTest::secondFingerTurnsStrokeIntoPan() {
    // A finger draws most of a clear "right" stroke; a second finger then joins it and both
    // move on together.
    const QList<QPoint> stroke = strokes::polyline({{100, 300}, {300, 300}});
    // With automatic commit off, each event goes out at its commit call, and nothing further is
    // sent when the sequence is destroyed.
    auto touch = QTest::touchEvent(Form1->Panel1, device_, false);
    touch.press(0, stroke.front()).commit();
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        QTest::qWait(5);
        touch.move(0, stroke[i]).commit();
    }
    // Makes sure that a stroke really is under way; otherwise the check that it is gone after the
    // second finger lands would prove nothing.
    QVERIFY(!Form1->Panel1->CurrentStroke().empty());
    const QPoint second(300, 200);
    touch.stationary(0).press(1, second).commit();
    QVERIFY(Form1->Panel1->CurrentStroke().empty());
    for (int dx = 10; dx <= 100; dx += 10) {
        QTest::qWait(5);
        // Both fingers shift by the same amount, so spacing and angle stay put and only the
        // midpoint moves: from (300, 250) to (400, 250), the place the log must show.
        touch.move(0, stroke.back() + QPoint(dx, 0)).move(1, second + QPoint(dx, 0)).commit();
    }
    touch.release(0, stroke.back() + QPoint(100, 0)).release(1, second + QPoint(100, 0)).commit();

    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    // Gives a report of the abandoned "right" stroke the chance to appear, which would add lines
    // to the log.
    QCoreApplication::processEvents();
    QCOMPARE(log(),
             (QStringList{QStringLiteral("igPan Gesture ID = 260"),
                          QStringLiteral("x = 400   y = 250   angle = 0"), QStringLiteral(" ")}));
    QCOMPARE(Form1->Color(), clSilver);
}

void Form1TouchTest::cancelEndsGestureAndDropsStroke() {
    // A stroke under way when the platform takes the touches away is dropped, not reported.
    auto touch = QTest::touchEvent(Form1->Panel1, device_, false);
    const QList<QPoint> stroke = strokes::polyline({{100, 216}, {420, 216}});
    touch.press(0, stroke.front()).commit();
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        touch.move(0, stroke[i]).commit();
    }
    QTouchEvent cancel(QEvent::TouchCancel, device_);
    // sendEvent delivers before it returns, so the effects of the cancel can be checked at once,
    // without a retry.
    QCoreApplication::sendEvent(Form1->Panel1, &cancel);
    QVERIFY(Form1->Panel1->CurrentStroke().empty());
    QVERIFY(events_.empty());

    // A zoom under way gets its end, so its lines are written.
    const QPoint c(264, 216);
    const std::vector<FingerPair> path = twoFingerPath(c, c, 80, 240, 0);
    auto pinch = QTest::touchEvent(Form1->Panel1, device_, false);
    pinch.press(0, path.front().first).press(1, path.front().second).commit();
    for (std::size_t i = 1; i < path.size(); ++i) {
        pinch.move(0, path[i].first).move(1, path[i].second).commit();
    }
    // Colour set and log still empty show that the zoom has begun but not ended, so the lines
    // found after the cancel must come from the cancel.
    QCOMPARE(Form1->Color(), clBlue);
    QCOMPARE(Form1->Memo1->Lines->Count(), 0);
    QCoreApplication::sendEvent(Form1->Panel1, &cancel);
    QCOMPARE(log(),
             (QStringList{QStringLiteral("igZoom Gesture ID = 259"),
                          QStringLiteral("x = 264   y = 216   angle = 0"), QStringLiteral(" ")}));
    QVERIFY((events_.back().info.Flags & gfEnd) != 0);
}

void Form1TouchTest::onlyEnabledGesturesAreRaised() {
    // Narrows the panel to pan; the zoom, the rotation and the two-finger tap played next must all
    // leave no trace.
    Form1->Panel1->Touch.SetInteractiveGestures({gestures::InteractiveGesture::Pan});
    const QPoint c(264, 216);
    playTwoFingers(Form1->Panel1, twoFingerPath(c, c, 80, 240, 0));
    playTwoFingers(Form1->Panel1, twoFingerPath(c, c, 160, 160, 60));
    QTest::touchEvent(Form1->Panel1, device_).press(0, {200, 200}).press(1, {290, 170});
    QTest::touchEvent(Form1->Panel1, device_).release(0, {200, 200}).release(1, {290, 170});
    QCoreApplication::processEvents();
    QVERIFY(events_.empty());
    QCOMPARE(Form1->Memo1->Lines->Count(), 0);
    QCOMPARE(Form1->Color(), clBtnFace);

    // The counterpart to the checks above: the same panel still reports a pan, so the silence was
    // due to the setting and not to touches that never arrived.
    playTwoFingers(Form1->Panel1, twoFingerPath(c, c + QPoint(0, 100), 100, 100, 0));
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    QCOMPARE((*Form1->Memo1->Lines)[0], QStringLiteral("igPan Gesture ID = 260"));
}

void Form1TouchTest::unhandledGestureGoesOnToParent_data() {
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("passthrough");
    QTest::addColumn<bool>("parentSees");
    QTest::newRow("unhandled, passed through") << false << true << true;
    QTest::newRow("handled") << true << true << false;
    QTest::newRow("unhandled, not passed through") << false << false << false;
}

void Form1TouchTest::unhandledGestureGoesOnToParent() {
    QFETCH(bool, handled);
    QFETCH(bool, passthrough);
    QFETCH(bool, parentSees);

    // This is already the recording wrapper from init, so a gesture runs through three layers: the
    // lambda below, the recorder, then the window's own report.
    TGestureEvent report = Form1->Panel1->OnGesture;
    Form1->Panel1->OnGesture = [&](TObject* sender, const TGestureEventInfo& info, bool& h) {
        report(sender, info, h);
        // Set after the report has run, so the row's value decides whether the gesture counts as
        // handled, whatever the report itself chose.
        h = handled;
    };
    if (!passthrough) {
        // Clears every option, and with them the passing on of unhandled gestures to the parent.
        Form1->Panel1->Touch.SetInteractiveGestureOptions({});
    }
    std::vector<TGestureEventInfo> atParent;
    Form1->OnGesture = [&](TObject* sender, const TGestureEventInfo& info, bool&) {
        QCOMPARE(sender, static_cast<TObject*>(Form1));
        atParent.push_back(info);
    };

    QTest::touchEvent(Form1->Panel1, device_).press(0, {200, 200}).press(1, {290, 170});
    QTest::touchEvent(Form1->Panel1, device_).release(0, {200, 200}).release(1, {290, 170});

    // The panel reports the tap in every row; the rows differ only in whether the window hears of
    // it as well.
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    QCOMPARE(atParent.size(), std::size_t{parentSees ? 1U : 0U});
    if (parentSees) {
        QCOMPARE(atParent.front().GestureID, 262);
        // The window's client coordinates: the panel sits at (24, 24).
        QCOMPARE(atParent.front().Location, (TPoint{245 + 24, 185 + 24}));
        QCOMPARE(atParent.front().Distance, 95);
    }
}

void Form1TouchTest::touchesOnLogRaiseNothing() {
    // Hides the log() method within this test, which therefore reads the memo's text directly.
    QWidget* log = Form1->Memo1;
    const QPoint c(96, 200);
    // The same kinds of gesture that the panel reports, played on the log in turn: zoom, rotation,
    // pan, two-finger tap and a one-finger stroke.
    playTwoFingers(log, twoFingerPath(c, c, 40, 150, 0));
    playTwoFingers(log, twoFingerPath(c, c, 100, 100, 60));
    playTwoFingers(log, twoFingerPath(c, c + QPoint(0, 100), 60, 60, 0));
    QTest::touchEvent(log, device_).press(0, {60, 100}).press(1, {120, 110});
    QTest::touchEvent(log, device_).release(0, {60, 100}).release(1, {120, 110});
    // A finger stroke that would be a clear "right" on the panel.
    const QList<QPoint> stroke = strokes::polyline({{20, 300}, {180, 300}});
    QTest::touchEvent(log, device_).press(0, stroke.front());
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        QTest::touchEvent(log, device_).move(0, stroke[i]);
    }
    QTest::touchEvent(log, device_).release(0, stroke.back());
    // Flushes queued events before checking that nothing happened, since a report still waiting in
    // the queue would otherwise go unnoticed.
    QCoreApplication::processEvents();

    QVERIFY(events_.empty());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
    QCOMPARE(Form1->Color(), clBtnFace);
}

void Form1TouchTest::pressAndHoldOnLogOpensContextMenu_data() {
    QTest::addColumn<bool>("pressAndHold");  // the log's TabletOptions hold toPressAndHold
    QTest::addColumn<bool>("withMouse");     // held with the left mouse button, not a finger
    QTest::addColumn<int>("wander");         // how far the finger moves while held
    QTest::addColumn<bool>("opens");
    QTest::newRow("finger held still") << true << false << 0 << true;
    // A wobble of 4 pixels must still count as holding still, while the 40 pixels of the next row
    // must call the menu off.
    QTest::newRow("finger held, wobbling") << true << false << 4 << true;
    QTest::newRow("finger that moves away") << true << false << 40 << false;
    QTest::newRow("without toPressAndHold") << false << false << 0 << false;
    QTest::newRow("left mouse button held") << true << true << 0 << false;
}

void Form1TouchTest::pressAndHoldOnLogOpensContextMenu() {
    QFETCH(bool, pressAndHold);
    QFETCH(bool, withMouse);
    QFETCH(int, wander);
    QFETCH(bool, opens);

    // Gives the log one line of its own; the count of 1 at the end then shows that neither the
    // hold nor the release added a report.
    Form1->Memo1->Lines->Append(QStringLiteral("some text to select"));
    if (!pressAndHold) {
        Form1->Memo1->Touch.SetTabletOptions({});
    }
    // The viewport is the child widget in which a scroll area shows its content, so touches on the
    // text are addressed to it.
    QWidget* surface = Form1->Memo1->viewport();
    const QPoint at(60, 60);
    if (withMouse) {
        // Mouse input goes to the native window and finds its widget from there, so the point is
        // mapped from the viewport to the window's coordinates.
        QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          surface->mapTo(Form1, at));
    } else {
        QTest::touchEvent(surface, device_).press(0, at);
        QTest::qWait(100);
        // Sent even when the finger does not wander, so a move event that changes no position must
        // not cancel the hold.
        QTest::touchEvent(surface, device_).move(0, at + QPoint(wander, 0));
    }

    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr,
                                 3000);
        // Opened while the finger is still down, as a right click opens it.
        QVERIFY(QApplication::activePopupWidget()->isVisible());
    } else {
        // Waits half a second beyond the hold time; checking sooner would pass even if a menu were
        // about to open.
        QTest::qWait(PressAndHold::kHoldMs + 500);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
    if (withMouse) {
        QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            surface->mapTo(Form1, at));
    } else {
        // Lifts the finger where it wandered to, and in the opening rows while the menu is still
        // up, so the release must not disturb the log either.
        QTest::touchEvent(surface, device_).release(0, at + QPoint(wander, 0));
    }
    QCOMPARE(Form1->Memo1->Lines->Count(), 1);
    QVERIFY(events_.empty());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included after it.
GS_GUARDED_TEST_MAIN(Form1TouchTest)
#include "form1_touch_test.moc"
