// SPDX-License-Identifier: MIT
// An exception thrown while one event is handled is shown, and the event loop goes on.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/components/tapplication.h"
#include "tests/support/guarded_test_main.h"

namespace {

// Feeds the event loop handlers that throw and checks both what gets reported and that later
// events still arrive. Each data row supplies a callable and the text its exception should show.
// The test installs a message presenter that records into a vector, then posts a throwing, a plain
// and another throwing event to a Receiver. Spinning the loop delivers them, and the counter and
// the recorded texts give the result.
const auto kThrowEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const auto kPlainEvent = static_cast<QEvent::Type>(QEvent::User + 2);

class Receiver : public QObject {
public:
    std::function<void()> thrower;
    int plainEvents = 0;

protected:
    // In the test's rows the thrower leaves by exception, so the lines below it are not reached
    // for a throw event. A plain event is counted and reported as handled, and the rest goes to
    // QObject.
    bool event(QEvent* event) override {
        if (event->type() == kThrowEvent) {
            thrower();
        }
        if (event->type() == kPlainEvent) {
            ++plainEvents;
            return true;
        }
        return QObject::event(event);
    }
};

}  // namespace

// Lets QVariant carry the callable, which the data table's column and QFETCH need.
Q_DECLARE_METATYPE(std::function<void()>)

class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void thrownWhileHandlingAnEventIsShownAndLoopGoesOn_data();
    void thrownWhileHandlingAnEventIsShownAndLoopGoesOn();
};

void GuardedApplicationTest::thrownWhileHandlingAnEventIsShownAndLoopGoesOn_data() {
    QTest::addColumn<std::function<void()>>("thrower");
    QTest::addColumn<QString>("message");
    QTest::newRow("Exception") << std::function<void()>([] {
        throw Exception(QStringLiteral("gone wrong"));
    }) << QStringLiteral("gone wrong");
    // Something that is not an Exception is still presented, but with an empty text: "not ours"
    // must not reach the presenter.
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("not ours"); }) << QString();
    QTest::newRow("int") << std::function<void()>([] { throw 7; }) << QString();
}

void GuardedApplicationTest::thrownWhileHandlingAnEventIsShownAndLoopGoesOn() {
    QFETCH(std::function<void()>, thrower);
    QFETCH(QString, message);

    TApplication application;
    application.Initialize();
    std::vector<QString> shown;
    application.SetMessagePresenter([&](TMessageKind kind, const QString& text) {
        QCOMPARE(kind, TMessageKind::Exception);
        shown.push_back(text);
    });
    Receiver receiver;
    receiver.thrower = thrower;

    // Events of equal priority arrive in posting order. The plain one therefore proves that the
    // loop outlived the first throw, and the second throw proves that the guard works more than
    // once. The event queue owns the posted events.
    QCoreApplication::postEvent(&receiver, new QEvent(kThrowEvent));
    QCoreApplication::postEvent(&receiver, new QEvent(kPlainEvent));
    QCoreApplication::postEvent(&receiver, new QEvent(kThrowEvent));
    QTRY_COMPARE(receiver.plainEvents, 1);
    QTRY_COMPARE(shown.size(), std::size_t{2});
    QCOMPARE(shown.front(), message);
    QCOMPARE(shown.back(), message);
}

GS_GUARDED_TEST_MAIN(GuardedApplicationTest)
#include "guarded_application_test.moc"
