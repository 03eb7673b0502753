// SPDX-License-Identifier: MIT
// Nobody touches the window: nothing in the program runs. After a stroke, or in the middle of
// one, the application receives no timer event and nothing is painted again, except Qt's own
// text cursor blinking in the log when the log has focus.
#include <QApplication>
#include <QPointingDevice>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/unit1.h"
#include "platform/components/tapplication.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/main_window_strokes.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window

// Records what the application delivers: each event's type and receiver.
class DeliveryRecorder : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        deliveries_.push_back({event->type(), receiver});
        return false;
    }

    [[nodiscard]] std::size_t total() const { return deliveries_.size(); }

    // The receivers of events of this type that `allowed` does not accept, one line each.
    [[nodiscard]] QStringList unexpected(QEvent::Type type,
                                         const std::function<bool(QObject*)>& allowed) const {
        QStringList found;
        for (const auto& [deliveredType, receiver] : deliveries_) {
            if (deliveredType == type && !allowed(receiver)) {
                found << describe(receiver);
            }
        }
        return found;
    }

    // "QPlainTextEditControl in TMemo Memo1 in TForm1 Form1"
    static QString describe(QObject* object) {
        QStringList chain;
        for (QObject* o = object; o != nullptr; o = o->parent()) {
            chain << QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
        }
        return chain.join(QStringLiteral(" in "));
    }

private:
    std::vector<std::pair<QEvent::Type, QObject*>> deliveries_;
};

bool within(const QObject* object, const QObject* ancestor) {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

enum class Before { RecognisedStroke, RejectedStroke, StrokeHeldStill, FingerStroke, TwoFingerTap };

}  // namespace

class IdleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idleWindowReceivesNothing_data();
    void idleWindowReceivesNothing();

private:
    static QWindow* window() { return ShownForm1::window(); }

    ShownForm1 form_;
    QPointingDevice* touchScreen_ = nullptr;
};

void IdleTest::init() {
    QVERIFY(form_.open());
    if (touchScreen_ == nullptr) {
        touchScreen_ = QTest::createTouchDevice();
    }
}

void IdleTest::cleanup() {
    form_.close();
}

void IdleTest::idleWindowReceivesNothing_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("focusOnLog");
    const std::pair<const char*, Before> befores[] = {
        {"after a recognised stroke", Before::RecognisedStroke},
        {"after a rejected stroke", Before::RejectedStroke},
        {"with the button held still mid-stroke", Before::StrokeHeldStill},
        {"after a finger stroke", Before::FingerStroke},
        {"after a two-finger tap", Before::TwoFingerTap},
    };
    for (const auto& [name, before] : befores) {
        QTest::addRow("%s, focus nowhere", name) << before << false;
        QTest::addRow("%s, focus on the log", name) << before << true;
    }
}

void IdleTest::idleWindowReceivesNothing() {
    QFETCH(Before, before);
    QFETCH(bool, focusOnLog);

    // A focused text editor blinks its caret on a timer of Qt's own. The program starts with
    // focus on the log; with focus nowhere nothing at all may run, with focus on the log only
    // the caret may.
    if (focusOnLog) {
        Form1->Memo1->setFocus();
        QVERIFY(Form1->Memo1->hasFocus());
    } else {
        Form1->Memo1->clearFocus();
        QVERIFY(!Form1->Memo1->hasFocus());
    }

    const QList<QPoint> circle =
        strokes::shifted(strokes::mainWindowStroke(u"circle").points, kPanelOrigin);
    switch (before) {
        case Before::RecognisedStroke:
            strokes::drag(window(), circle);
            QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
            break;
        case Before::RejectedStroke:
            strokes::drag(window(), strokes::shifted(strokes::mainWindowStroke(u"scribble").points,
                                                     kPanelOrigin));
            break;
        case Before::StrokeHeldStill:
            QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, circle.front(), 20);
            for (qsizetype i = 1; i < circle.size() / 2; ++i) {
                QTest::mouseMove(window(), circle[i], 5);
            }
            QTRY_VERIFY(Form1->Panel1->CurrentStroke().size() > 10);
            break;
        case Before::FingerStroke:
            strokes::fingerDrag(window(), touchScreen_, circle);
            QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
            break;
        case Before::TwoFingerTap:
            QTest::touchEvent(Form1->Panel1, touchScreen_)
                .press(0, {200, 200})
                .press(1, {290, 170});
            QTest::touchEvent(Form1->Panel1, touchScreen_)
                .release(0, {200, 200})
                .release(1, {290, 170});
            QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
            break;
    }
    // Let the repaints the stroke asked for happen before counting.
    QTest::qWait(200);

    DeliveryRecorder recorder;
    qApp->installEventFilter(&recorder);
    // qWait processes events in a loop of its own, without a timer of its own.
    QTest::qWait(1000);
    qApp->removeEventFilter(&recorder);

    const auto nothing = [](QObject*) { return false; };
    const auto caret = [](QObject* receiver) {
        return within(receiver, Form1->Memo1) && receiver->inherits("QWidgetTextControl");
    };
    const auto insideLog = [](QObject* receiver) { return within(receiver, Form1->Memo1); };
    // The top-level window asks for the repaint of whatever changed inside it.
    const auto window = [](QObject* receiver) { return receiver == Form1; };

    const QStringList timers = recorder.unexpected(QEvent::Timer, focusOnLog ? caret : nothing);
    QVERIFY2(timers.isEmpty(), qPrintable(timers.join(u'\n')));
    const QStringList paints = recorder.unexpected(QEvent::Paint, focusOnLog ? insideLog : nothing);
    QVERIFY2(paints.isEmpty(), qPrintable(paints.join(u'\n')));
    const QStringList requests =
        recorder.unexpected(QEvent::UpdateRequest, focusOnLog ? window : nothing);
    QVERIFY2(requests.isEmpty(), qPrintable(requests.join(u'\n')));
    std::printf("idle: %zu events delivered in 1 s\n", recorder.total());
}

GS_GUARDED_TEST_MAIN(IdleTest)
#include "idle_test.moc"
