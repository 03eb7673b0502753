// SPDX-License-Identifier: MIT
// Strokes on a panel from each kind of pointer, and what must not become a gesture.
#include <QAccessible>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <array>
#include <memory>

#include "gestures/catalogue.h"
#include "surface_form.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/strokes.h"

namespace {

// Shows a form holding a panel, draws strokes on it with synthetic mouse, pen and touch input, and
// checks which gesture events the form recorded. A new form is built for every test, while one
// touch device is shared by all of them. Input takes two routes: through the window, where panel
// points must first be shifted by this offset, or straight to the panel with its own coordinates.
// Checks that nothing was raised first run the event loop, so that a late event would still be
// caught.
const QPoint kPadOrigin(10, 20);  // the panel's place in the window

// Sends a pen stroke straight to the panel, as the tablet driver's events would arrive, the
// release left out when `released` is false.
void penStroke(TPanel& panel, const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton,
               bool released = true) {
    // Static because each event keeps a pointer to the device. It also makes successive strokes
    // come from the same pen, which the lost-release test relies on.
    static const QPointingDevice pen(
        QStringLiteral("test pen"), 4242, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QTabletEvent event(type, &pen, QPointF(at), QPointF(panel.mapToGlobal(at)), 0.5, 0, 0, 0, 0,
                           0, Qt::NoModifier, b, held);
        QCoreApplication::sendEvent(&panel, &event);
    };
    // The press names the button as both changed and held, moves report no changed button, and the
    // release reports nothing held. The list must not be empty, since its first point is read
    // unconditionally.
    send(QEvent::TabletPress, points.front(), button, button);
    for (qsizetype i = 1; i < points.size(); ++i) {
        send(QEvent::TabletMove, points[i], Qt::NoButton, button);
    }
    if (released) {
        send(QEvent::TabletRelease, points.back(), button, Qt::NoButton);
    }
}

// Sends a mouse press, moves and (unless `released` is false) the release straight to the panel,
// as they arrive when the panel holds the pointer.
void mouseStroke(TPanel& panel, const QList<QPoint>& points, bool released = true) {
    // Sending to the panel directly skips the window's own routing, so points are panel
    // coordinates and a stroke can end without a release.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(panel.mapToGlobal(at)), b, held,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(&panel, &event);
    };
    send(QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
    for (qsizetype i = 1; i < points.size(); ++i) {
        send(QEvent::MouseMove, points[i], Qt::NoButton, Qt::LeftButton);
    }
    if (released) {
        send(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
    }
}

enum class Pointer { Mouse, Pen };

}  // namespace

// Lets the enum be a column type in a QTest data table. The macro specialises a global template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Pointer)

class TPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mouseStrokeRaisesGestureOnceAtFirstPoint();
    void penStrokeRaisesGesture();
    void fingerStrokeRaisesGesture();
    void twoFingersDrawNoStroke();
    void lostReleaseDoesNotJoinStrokes_data();
    void lostReleaseDoesNotJoinStrokes();
    void otherButtonsDrawNothing_data();
    void otherButtonsDrawNothing();
    void strokeOfUnregisteredGestureRaisesNothing();
    void panelWithoutManagerRaisesNothing();
    void managerDestroyedFirstLeavesPanelWorking();
    void screenReadersReadTheCaption();

private:
    // Looks the panel up by object name on every call and dereferences the result, so it may be
    // used only while form_ holds a form with a child called "Pad".
    TPanel& pad() const { return *form_->findChild<TPanel*>(QStringLiteral("Pad")); }
    QWindow* window() const { return form_->windowHandle(); }

    QPointingDevice* touchScreen_ = nullptr;
    std::unique_ptr<TSurface> form_;
};

void TPanelTest::initTestCase() {
    touchScreen_ = QTest::createTouchDevice();
}

void TPanelTest::init() {
    form_ = std::make_unique<TSurface>(nullptr);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TPanelTest::cleanup() {
    // Lets go of a button that a test which stopped early may have left down. It must precede the
    // reset, because window() reads form_.
    QTest::mouseRelease(window(), Qt::LeftButton);
    form_.reset();
}

void TPanelTest::mouseStrokeRaisesGestureOnceAtFirstPoint() {
    // The stroke runs from (40, 100) in the panel, which is (50, 120) in the window. The event
    // must report the panel's own (40, 100) again.
    strokes::drag(window(),
                  strokes::shifted(strokes::polyline({{40, 100}, {300, 100}}), kPadOrigin));

    QTRY_COMPARE(form_->events.size(), std::size_t{1});
    // The wait above ends as soon as one event is there. Another pass of the event loop and a
    // second count catch a duplicate that arrives later.
    QCoreApplication::processEvents();
    QCOMPARE(form_->events.size(), std::size_t{1});
    const TGestureEventInfo& info = form_->events.front();
    QCOMPARE(info.GestureID, gestures::sgiRight);
    QCOMPARE(info.Location, (TPoint{40, 100}));
    QCOMPARE(info.Angle, 0.0);
    QCOMPARE(info.Flags, TInteractiveGestureFlags{0});
    QCOMPARE(info.InertiaVector, (TSmallPoint{0, 0}));
    QCOMPARE(info.Distance, 0);
    // The sender must be the panel that was drawn on, not the form that handles the event.
    QCOMPARE(form_->senders.front(), static_cast<TObject*>(&pad()));
    QCOMPARE(form_->handledOnEntry.front(), false);
}

void TPanelTest::penStrokeRaisesGesture() {
    // No shift by kPadOrigin here, since penStroke delivers panel coordinates directly.
    penStroke(pad(), strokes::polyline({{200, 30}, {200, 320}}));
    QTRY_COMPARE(form_->events.size(), std::size_t{1});
    QCOMPARE(form_->events.front().GestureID, gestures::sgiDown);
    QCOMPARE(form_->events.front().Location, (TPoint{200, 30}));
}

void TPanelTest::fingerStrokeRaisesGesture() {
    const QList<QPoint> points =
        strokes::shifted(strokes::polyline({{40, 150}, {320, 150}}), kPadOrigin);
    strokes::fingerDrag(window(), touchScreen_, points);

    QTRY_COMPARE(form_->events.size(), std::size_t{1});
    QCOMPARE(form_->events.front().GestureID, gestures::sgiRight);
    QCOMPARE(form_->events.front().Location, (TPoint{40, 150}));
}

void TPanelTest::twoFingersDrawNoStroke() {
    const QList<QPoint> first =
        strokes::shifted(strokes::polyline({{40, 150}, {320, 150}}), kPadOrigin);
    const QPoint second = kPadOrigin + QPoint(200, 300);
    // The first finger goes down alone, so a one-finger stroke has already begun when the second
    // finger lands on the next step.
    QTest::touchEvent(window(), touchScreen_).press(0, first.front(), window());
    QTest::touchEvent(window(), touchScreen_)
        .move(0, first[1], window())
        .press(1, second, window());
    // The first finger still travels the whole way, which alone would be a clear right stroke.
    // Naming the second as stationary keeps both fingers in each touch frame.
    for (qsizetype i = 2; i < first.size(); ++i) {
        QTest::touchEvent(window(), touchScreen_).move(0, first[i], window()).stationary(1);
    }
    // The second finger lifts first, leaving one finger down. Its later release must not complete
    // the abandoned stroke.
    QTest::touchEvent(window(), touchScreen_).stationary(0).release(1, second, window());
    QTest::touchEvent(window(), touchScreen_).release(0, first.back(), window());
    QCoreApplication::processEvents();

    QVERIFY(form_->events.empty());
    // Points left here could leak into the next stroke, even though no event was raised.
    QVERIFY(pad().CurrentStroke().empty());
}

// A stroke whose release never reached the panel (the pointer was taken away mid-stroke) must
// not become the start of the next one.
void TPanelTest::lostReleaseDoesNotJoinStrokes_data() {
    QTest::addColumn<Pointer>("pointer");
    QTest::newRow("mouse") << Pointer::Mouse;
    QTest::newRow("pen") << Pointer::Pen;
}

// The cut-short stroke goes right from (40, 100) and the complete one goes down from (200, 30).
// Had they been joined, the location would be (40, 100), so the down gesture at (200, 30) proves a
// fresh start.
void TPanelTest::lostReleaseDoesNotJoinStrokes() {
    QFETCH(Pointer, pointer);
    const QList<QPoint> cutShort = strokes::polyline({{40, 100}, {160, 100}});
    const QList<QPoint> next = strokes::polyline({{200, 30}, {200, 320}});
    if (pointer == Pointer::Mouse) {
        mouseStroke(pad(), cutShort, false);
        mouseStroke(pad(), next);
    } else {
        penStroke(pad(), cutShort, Qt::LeftButton, false);
        penStroke(pad(), next);
    }
    QCoreApplication::processEvents();

    QCOMPARE(form_->events.size(), std::size_t{1});
    QCOMPARE(form_->events.front().GestureID, gestures::sgiDown);
    QCOMPARE(form_->events.front().Location, (TPoint{200, 30}));
    QVERIFY(pad().CurrentStroke().empty());
}

void TPanelTest::otherButtonsDrawNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TPanelTest::otherButtonsDrawNothing() {
    QFETCH(Qt::MouseButton, button);
    const QList<QPoint> points =
        strokes::shifted(strokes::polyline({{40, 100}, {300, 100}}), kPadOrigin);
    QTest::mousePress(window(), button, Qt::NoModifier, points.front(), 20);
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::mouseMove(window(), points[i], 5);
    }
    // Checked while the button is still held, because a release might empty the stroke and hide
    // points that were wrongly collected.
    QVERIFY(pad().CurrentStroke().empty());
    QTest::mouseRelease(window(), button, Qt::NoModifier, points.back(), 5);
    // Covers the pen's own event path as well. It uses the right button in both data rows.
    penStroke(pad(), strokes::polyline({{40, 100}, {300, 100}}), Qt::RightButton);
    QCoreApplication::processEvents();
    QVERIFY(form_->events.empty());
}

void TPanelTest::strokeOfUnregisteredGestureRaisesNothing() {
    // A clear left stroke and a clear circle; the pad registers only right and down.
    strokes::drag(window(),
                  strokes::shifted(strokes::polyline({{300, 100}, {40, 100}}), kPadOrigin));
    strokes::drag(window(), strokes::shifted(strokes::circle({190, 180}, 120), kPadOrigin));
    QCoreApplication::processEvents();
    QVERIFY(form_->events.empty());
}

void TPanelTest::panelWithoutManagerRaisesNothing() {
    // The stroke below is the one that raises a right gesture in the mouse test, so the missing
    // manager is the only difference.
    pad().Touch.SetGestureManager(nullptr);
    strokes::drag(window(),
                  strokes::shifted(strokes::polyline({{40, 100}, {300, 100}}), kPadOrigin));
    QCoreApplication::processEvents();
    QVERIFY(form_->events.empty());
}

void TPanelTest::managerDestroyedFirstLeavesPanelWorking() {
    delete form_->Gestures;
    // Destroying the manager must clear the panel's reference to it, otherwise the next stroke
    // would go through a dangling pointer.
    QCOMPARE(pad().Touch.GestureManager(), nullptr);
    strokes::drag(window(),
                  strokes::shifted(strokes::polyline({{40, 100}, {300, 100}}), kPadOrigin));
    QCoreApplication::processEvents();
    QVERIFY(form_->events.empty());

    // A new manager takes over.
    auto* manager = new TGestureManager(form_.get());
    manager->RegisterControl(pad(), std::array{gestures::sgiRight});
    pad().Touch.SetGestureManager(manager);
    strokes::drag(window(),
                  strokes::shifted(strokes::polyline({{40, 100}, {300, 100}}), kPadOrigin));
    // The list was empty just before, so this single event can only come from the new manager.
    QTRY_COMPARE(form_->events.size(), std::size_t{1});
}

void TPanelTest::screenReadersReadTheCaption() {
    const auto name = [this] {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&pad());
        return panel != nullptr ? panel->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    QCOMPARE(name(), QStringLiteral("Pad"));
    pad().SetCaption(QStringLiteral("Draw here"));
    QCOMPARE(name(), QStringLiteral("Draw here"));
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
GS_GUARDED_TEST_MAIN(TPanelTest)
#include "tpanel_test.moc"
