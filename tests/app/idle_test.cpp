// SPDX-License-Identifier: MIT
// Nobody touches the window: nothing in the program runs. After a stroke, or in the middle of
// one, the application receives no timer event and nothing is painted again.
#include <QApplication>
#include <QHash>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/unit1.h"
#include "platform/tapplication.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/strokes.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window

// Counts what the application delivers, by event type and receiver.
class DeliveryCounter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QString who = QString::fromLatin1(receiver->metaObject()->className()) + u' ' +
                            receiver->objectName();
        ++counts_[event->type()][who];
        return false;
    }

    [[nodiscard]] int count(QEvent::Type type) const {
        int total = 0;
        for (int n : counts_.value(type)) {
            total += n;
        }
        return total;
    }

    // "Timer: QWidgetTextControl  x2, ..." for a failure message.
    [[nodiscard]] QString describe(QEvent::Type type) const {
        QStringList parts;
        const QHash<QString, int> byReceiver = counts_.value(type);
        for (auto it = byReceiver.begin(); it != byReceiver.end(); ++it) {
            parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        }
        return parts.join(QStringLiteral(", "));
    }

    [[nodiscard]] int total() const {
        int sum = 0;
        for (const auto& byReceiver : counts_) {
            for (int n : byReceiver) {
                sum += n;
            }
        }
        return sum;
    }

private:
    QHash<QEvent::Type, QHash<QString, int>> counts_;
};

enum class Before { RecognisedStroke, RejectedStroke, StrokeHeldStill };

}  // namespace

class IdleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idleWindowReceivesNothing_data();
    void idleWindowReceivesNothing();

private:
    QWindow* window() const { return Form1->windowHandle(); }

    std::unique_ptr<TApplication> application_;
};

void IdleTest::init() {
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
    Form1 = nullptr;
    application_->CreateForm(Form1);
    QVERIFY(Form1 != nullptr);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void IdleTest::cleanup() {
    if (window() != nullptr) {
        QTest::mouseRelease(window(), Qt::LeftButton);
    }
    application_.reset();
    Form1 = nullptr;
}

void IdleTest::idleWindowReceivesNothing_data() {
    QTest::addColumn<Before>("before");
    QTest::newRow("after a recognised stroke") << Before::RecognisedStroke;
    QTest::newRow("after a rejected stroke") << Before::RejectedStroke;
    QTest::newRow("with the button held still mid-stroke") << Before::StrokeHeldStill;
}

void IdleTest::idleWindowReceivesNothing() {
    QFETCH(Before, before);

    // A focused text editor blinks its caret on a timer of Qt's own; the program starts with
    // focus on the log, so focus is taken away to see what the program itself does.
    Form1->Memo1->clearFocus();
    QVERIFY(!Form1->Memo1->hasFocus());

    const QList<QPoint> circle = strokes::shifted(strokes::circle({264, 216}, 120), kPanelOrigin);
    switch (before) {
        case Before::RecognisedStroke:
            strokes::drag(window(), circle);
            QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
            break;
        case Before::RejectedStroke:
            strokes::drag(
                window(),
                strokes::shifted(
                    strokes::polyline(
                        {{100, 100}, {300, 350}, {120, 300}, {420, 90}, {200, 400}, {450, 380}}),
                    kPanelOrigin));
            break;
        case Before::StrokeHeldStill:
            QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, circle.front(), 20);
            for (qsizetype i = 1; i < circle.size() / 2; ++i) {
                QTest::mouseMove(window(), circle[i], 5);
            }
            QTRY_VERIFY(Form1->Panel1->CurrentStroke().size() > 10);
            break;
    }
    // Let the repaints the stroke asked for happen before counting.
    QTest::qWait(200);

    DeliveryCounter counter;
    qApp->installEventFilter(&counter);
    // qWait processes events in a loop of its own, without a timer of its own.
    QTest::qWait(1000);
    qApp->removeEventFilter(&counter);

    QVERIFY2(counter.count(QEvent::Timer) == 0, qPrintable(counter.describe(QEvent::Timer)));
    QVERIFY2(counter.count(QEvent::Paint) == 0, qPrintable(counter.describe(QEvent::Paint)));
    QVERIFY2(counter.count(QEvent::UpdateRequest) == 0,
             qPrintable(counter.describe(QEvent::UpdateRequest)));
    std::printf("idle: %d events delivered in 1 s\n", counter.total());
}

GS_GUARDED_TEST_MAIN(IdleTest)
#include "idle_test.moc"
