// SPDX-License-Identifier: MIT
// Start-up as the program runs it, with the main window class passed in, so a window that
// fails to build can stand in for the real one.
#include <QImage>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "app/unit1.h"
#include "platform/components/tapplication.h"
#include "platform/components/tpanel.h"
#include "tests/support/guarded_test_main.h"

namespace {

struct Shown {
    TMessageKind kind;
    QString text;
};

// A window whose building fails half-way: the window and one of its controls exist when it
// throws.
class TFaultyForm : public TForm {
public:
    explicit TFaultyForm(TApplication* owner)
        : TForm(owner, {.name = QStringLiteral("Faulty"),
                        .caption = QStringLiteral("Faulty"),
                        .clientSize = {200, 100},
                        .color = clBtnFace,
                        .font = {}}) {
        new TPanel(this, {});
        throw Exception(QStringLiteral("Faulty.Panel1: the panel could not be built"));
    }
};

class TThrowingForm : public TForm {
public:
    explicit TThrowingForm(TApplication* owner) : TForm(owner, {}) { throw 42; }
};

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failingWindowIsShownOnceAndLoopNeverRuns();
    void foreignThrowIsShownWithEmptyMessage();
    void closingMainWindowEndsRunWithZero();
    void mainWindowShowsTheProgramIcon();

private:
    // Runs start-up with the real main window and, once the window is up, lets `whileShown`
    // look at it and closes it the way a window manager asks a window to close.
    int startUpAndClose(const std::function<void()>& whileShown, bool& closed);

    std::unique_ptr<TApplication> application_;
    std::vector<Shown> shown_;
};

void StartUpTest::init() {
    shown_.clear();
    application_ = std::make_unique<TApplication>();
    application_->SetMessagePresenter([this](TMessageKind kind, const QString& text) {
        shown_.push_back({kind, text});
    });
}

void StartUpTest::cleanup() {
    application_.reset();
    Form1 = nullptr;
}

int StartUpTest::startUpAndClose(const std::function<void()>& whileShown, bool& closed) {
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Form1 != nullptr && Form1->isVisible() && Form1->windowHandle()->isExposed()) {
            closer.stop();
            whileShown();
            closed = Form1->windowHandle()->close();
        }
    });
    closer.start();
    // Only a loop that does not end on its own gets here.
    QTimer::singleShot(10000, &closer, [] { QCoreApplication::exit(1); });
    return startUp(Form1);
}

void StartUpTest::failingWindowIsShownOnceAndLoopNeverRuns() {
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    TFaultyForm* form = nullptr;

    QCOMPARE(startUp(form), 0);

    QCOMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_.front().kind, TMessageKind::Exception);
    QCOMPARE(shown_.front().text, QStringLiteral("Faulty.Panel1: the panel could not be built"));
    QCOMPARE(form, nullptr);
    QCOMPARE(Application->MainForm(), nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(!loopRan);
    QCoreApplication::processEvents();  // let the timer go before the next test
}

void StartUpTest::foreignThrowIsShownWithEmptyMessage() {
    TThrowingForm* form = nullptr;
    QCOMPARE(startUp(form), 0);
    QCOMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_.front().kind, TMessageKind::Exception);
    QCOMPARE(shown_.front().text, QString());
}

void StartUpTest::closingMainWindowEndsRunWithZero() {
    bool closed = false;
    QCOMPARE(startUpAndClose([] {}, closed), 0);

    QVERIFY(closed);
    QVERIFY(Form1 != nullptr);
    QVERIFY(!Form1->isVisible());
    QCOMPARE(Application->MainForm(), Form1);
    QVERIFY(shown_.empty());
}

void StartUpTest::mainWindowShowsTheProgramIcon() {
#ifdef Q_OS_WIN
    // Windows gives the window the icon of the program file (its IDI_ICON1 resource), which a
    // test program does not have; the end-to-end test under Wine finds it in the caption.
    QSKIP("the window's icon comes from gesturescope.exe's own resources on Windows");
#endif
    QImage icon;
    QList<QSize> sizes;
    bool closed = false;
    QCOMPARE(startUpAndClose(
                 [&] {
                     icon = Form1->windowHandle()->icon().pixmap(QSize(64, 64)).toImage();
                     sizes = Form1->windowHandle()->icon().availableSizes();
                 },
                 closed),
             0);

    // Drawn for each size a window manager asks for, not scaled down from one large image.
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    // An icon Qt cannot draw (no resource, none set) comes out empty.
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.pixelColor(19, 48), QColor(0xC0, 0xC0, 0xC0));  // the grey panel
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);                   // outside a rounded corner
}

GS_GUARDED_TEST_MAIN(StartUpTest)
#include "startup_test.moc"
