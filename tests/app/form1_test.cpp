// SPDX-License-Identifier: MIT
// The real main window, driven with the mouse under the offscreen platform.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/unit1.h"
#include "gestures/catalogue.h"
#include "gestures/main_window_gestures.h"
#include "platform/components/tapplication.h"
#include "platform/components/to_qcolor.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/log_lines.h"
#include "tests/support/main_window_strokes.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

using namespace Qt::StringLiterals;

namespace {

// Sends mouse strokes and keys to the main window and checks what they leave behind: log lines,
// colours, the ink trail, messages and focus. Before each test function or data row, init opens
// the form with a callback that collects messages in shown_; afterwards cleanup closes it and
// restores the palette. Named strokes are in Panel1's coordinates and are shifted by kPanelOrigin
// on their way to the window. Results are polled for with the QTRY_ macros, while tests that
// expect nothing drain the event queue before they look.
const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window
const QColor kInk(0, 0, 128);

// One message as the form's callback received it; the kind tells an exception's text from other
// messages.
struct Shown {
    TMessageKind kind;
    QString text;
};

// Counts the pixels whose blue exceeds both red and green by more than 40. Ink of (0, 0, 128)
// counts and silver (192, 192, 192) does not. An edge pixel half ink and half silver, (96, 96,
// 160), still counts; one with a quarter of ink, (144, 144, 176), no longer does.
int inkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The trail's own colour, or its antialiased edge against silver.
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsLaidOut();
    void startsWithEmptyLogGreyWindowAndSilverPanel();
    void panelShowsCaptionCentred();
    void strokeOnPanelReportsGesture_data();
    void strokeOnPanelReportsGesture();
    void gesturesAddUpInTheLog();
    void inkTrailFollowsStrokeAndVanishes();
    void strokeOnLogRaisesNothing();
    void scribbleRaisesNothing();
    void exceptionInHandlerIsShownAndNextGestureWorks();
    void resizingMovesNothing();
    void tabInLogMovesFocusAndInsertsNothing_data();
    void tabInLogMovesFocusAndInsertsNothing();
    void systemColoursFollowThePaletteUnlessAGestureSetOne();

private:
    // The native window, not a widget: events sent to it take Qt's usual way to the child under
    // the pointer or to the one with the focus.
    static QWindow* window() { return ShownForm1::window(); }
    // Renders the form and its children afresh instead of reading the screen. The point is used as
    // an image pixel, so it matches window coordinates at a device pixel ratio of 1.
    QColor pixelOfWindow(QPoint at) const { return Form1->grab().toImage().pixelColor(at); }

    ShownForm1 form_;
    std::vector<Shown> shown_;
    // Read as the test object is built, before a test function can change the application's
    // palette.
    QPalette desktopPalette_ = QApplication::palette();
};

void Form1Test::init() {
    // One test object serves all the test functions and rows, so messages from the previous run
    // must go before this one counts its own.
    shown_.clear();
    // If this fails, Qt Test skips the test function, which therefore can rely on an open form.
    QVERIFY(form_.open([this](TMessageKind kind, const QString& text) {
        shown_.push_back({kind, text});
    }));
}

void Form1Test::cleanup() {
    form_.close();
    // The palette belongs to the whole application; left changed, it would carry over into the
    // next test.
    QApplication::setPalette(desktopPalette_);
}

// The one comparison of the built window with its layout's values; the other tests drive it.
void Form1Test::startsAsLaidOut() {
    const TTouchManager& panel = Form1->Panel1->Touch;
    const TTouchManager& memo = Form1->Memo1->Touch;
    const auto registered = Form1->GestureManager1->RegisteredGestures(*Form1->Panel1);
    // QVariant lets values of unlike types share one table. Object pointers are stored as QObject*
    // on both sides, so that the two variants hold the same type when they are compared.
    const struct {
        const char* what;
        QVariant actual;
        QVariant expected;
    } rows[] = {
        {"window name", Form1->objectName(), QStringLiteral("Form1")},
        {"caption", Form1->windowTitle(), QStringLiteral("Form1")},
        {"client size", Form1->size(), QSize(792, 476)},
        {"font", Form1->font().family(), QStringLiteral("Tahoma")},
        {"font pixels", Form1->font().pixelSize(), 11},
        {"plain font", Form1->font().bold() || Form1->font().italic(), false},
        {"font colour", Form1->palette().color(QPalette::WindowText),
         QApplication::palette().color(QPalette::WindowText)},
        {"Panel1", QVariant::fromValue<QObject*>(Form1->findChild<QWidget*>(u"Panel1"_s)),
         QVariant::fromValue<QObject*>(Form1->Panel1)},
        {"Panel1 parent", QVariant::fromValue<QObject*>(Form1->Panel1->parentWidget()),
         QVariant::fromValue<QObject*>(Form1)},
        {"Panel1 bounds", Form1->Panel1->geometry(), QRect(24, 24, 529, 433)},
        {"Panel1 colour", Form1->Panel1->Color(), clSilver},
        {"Panel1 gestures", std::ranges::equal(registered, gestures::kMainWindowGestures), true},
        {"Panel1 gesture manager", QVariant::fromValue<QObject*>(panel.GestureManager()),
         QVariant::fromValue<QObject*>(Form1->GestureManager1)},
        {"Panel1 multi-touch gestures",
         panel.InteractiveGestures() == gestures::InteractiveGestureSet::all(), true},
        {"Panel1 passes gestures on", panel.InteractiveGestureOptions().toInt(),
         TInteractiveGestureOptions(igoParentPassthrough).toInt()},
        {"Panel1 tablet options from the window", panel.ParentTabletOptions(), true},
        {"Panel1 takes touches", Form1->Panel1->testAttribute(Qt::WA_AcceptTouchEvents), true},
        {"Memo1", QVariant::fromValue<QObject*>(Form1->findChild<QWidget*>(u"Memo1"_s)),
         QVariant::fromValue<QObject*>(Form1->Memo1)},
        {"Memo1 parent", QVariant::fromValue<QObject*>(Form1->Memo1->parentWidget()),
         QVariant::fromValue<QObject*>(Form1)},
        {"Memo1 bounds", Form1->Memo1->geometry(), QRect(576, 24, 193, 433)},
        {"Memo1 vertical scroll bar", Form1->Memo1->verticalScrollBarPolicy(),
         Qt::ScrollBarAlwaysOn},
        {"Memo1 horizontal scroll bar", Form1->Memo1->horizontalScrollBarPolicy(),
         Qt::ScrollBarAlwaysOff},
        {"Memo1 word wrap", Form1->Memo1->WordWrap(), true},
        {"Memo1 editable", Form1->Memo1->isReadOnly(), false},
        {"Memo1 gestures", Form1->GestureManager1->RegisteredGestures(*Form1->Memo1).empty(), true},
        {"Memo1 gesture manager", QVariant::fromValue<QObject*>(memo.GestureManager()),
         QVariant::fromValue<QObject*>(nullptr)},
        {"Memo1 multi-touch gestures", memo.InteractiveGestures().empty(), true},
        {"Memo1 passes no gestures on", memo.InteractiveGestureOptions().toInt(), 0},
        {"Memo1 own tablet options", memo.ParentTabletOptions(), false},
        {"Memo1 press-and-hold", memo.EffectiveTabletOptions().toInt(),
         TTabletOptions(toPressAndHold).toInt()},
        {"tab order", QVariant::fromValue<QObject*>(Form1->Panel1->nextInFocusChain()),
         QVariant::fromValue<QObject*>(Form1->Memo1)},
    };
    for (const auto& row : rows) {
        // The first row that differs ends the test. A font of 12 pixels would read "font pixels:
        // 12, not 11".
        QVERIFY2(row.actual == row.expected,
                 qPrintable(QStringLiteral("%1: %2, not %3")
                                .arg(QLatin1StringView(row.what), row.actual.toString(),
                                     row.expected.toString())));
    }
}

// What the user sees first: an empty log, the window in the desktop's button face colour and a
// silver panel.
void Form1Test::startsWithEmptyLogGreyWindowAndSilverPanel() {
    QCOMPARE(Form1->Memo1->Lines->Count(), 0);
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
    QCOMPARE(Form1->Color(), clBtnFace);
    // The point lies above and to the left of both controls, which start at y = 24, so it shows
    // bare window. Color() gives only the symbolic clBtnFace; the pixel shows what it was resolved
    // to.
    QCOMPARE(pixelOfWindow({5, 5}), QApplication::palette().color(QPalette::Button));
    QCOMPARE(pixelOfWindow(kPanelOrigin + QPoint(10, 10)), QColor(0xC0, 0xC0, 0xC0));
}

void Form1Test::panelShowsCaptionCentred() {
    QCOMPARE(Form1->Panel1->Caption(), QStringLiteral("Panel1"));
    const QImage image = Form1->Panel1->grab().toImage();
    // The caption is the only thing drawn inside the border that is not silver.
    QRect text;
    // Leaves out three pixels on each side, so that the border is not taken for caption.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (image.pixelColor(x, y) != QColor(0xC0, 0xC0, 0xC0)) {
                // Grows the bounding box of the non-silver pixels. Uniting with the empty starting
                // rectangle gives the pixel itself; pixels at (240, 210) and (280, 222) alone
                // would give a box 41 wide and 13 high.
                text |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.width() < 100 && text.height() < 30, "only a short caption is drawn");
    // The panel is 529 by 433, so the halves are 264 and 216: the box's centre may lie from 261 to
    // 267 across and, in the next check, from 213 to 219 down.
    QVERIFY(qAbs(text.center().x() - image.width() / 2) <= 3);
    QVERIFY(qAbs(text.center().y() - image.height() / 2) <= 3);
    // A raised border: light on the top-left edge, dark on the bottom-right edge.
    QVERIFY(image.pixelColor(0, 100).lightness() >
            image.pixelColor(image.width() - 1, 100).lightness());
}

void Form1Test::strokeOnPanelReportsGesture_data() {
    QTest::addColumn<QList<QPoint>>("stroke");  // in Panel1's client coordinates
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("number");
    QTest::addColumn<TColor>("color");

    for (const auto& [name, stroke, expected] : strokes::mainWindowStrokes()) {
        // A stroke without an expected gesture gets no row, as there would be no identifier,
        // number or colour to compare.
        if (expected) {
            QTest::newRow(qPrintable(name))
                << stroke << expected->identifier << expected->number << expected->color;
        }
    }
}

void Form1Test::strokeOnPanelReportsGesture() {
    QFETCH(QList<QPoint>, stroke);
    QFETCH(QString, identifier);
    QFETCH(int, number);
    QFETCH(TColor, color);

    strokes::drag(window(), strokes::shifted(stroke, kPanelOrigin));

    // The expected lines take the unshifted first point, because the log reports positions in the
    // panel's coordinates. A stroke starting at (100, 50) is pressed at (124, 74) in the window
    // but logged with x = 100 and y = 50.
    QTRY_COMPARE(Form1->Memo1->toPlainText().split(u'\n'),
                 strokeGestureLines(identifier, number, stroke.front()));
    // No polling is needed here: the report writes its lines and sets the colour in one handler
    // call, so once the log is complete the colour is set too.
    QCOMPARE(Form1->Color(), color);
    QCOMPARE(pixelOfWindow({5, 5}), toQColor(color));
    // The panel keeps its own colour whatever the window takes.
    QCOMPARE(Form1->Panel1->Color(), clSilver);
    QCOMPARE(pixelOfWindow(kPanelOrigin + QPoint(10, 10)), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(shown_.empty());
}

void Form1Test::gesturesAddUpInTheLog() {
    QStringList expected;
    // The second stroke follows without waiting for the first one's report, so the comparison
    // below also checks that the log keeps them in order. Both strokes must have an expected
    // gesture, since it is dereferenced here.
    for (const auto& [name, stroke, gesture] :
         {strokes::mainWindowStroke(u"right"), strokes::mainWindowStroke(u"circle")}) {
        strokes::drag(window(), strokes::shifted(stroke, kPanelOrigin));
        expected << strokeGestureLines(gesture->identifier, gesture->number, stroke.front());
    }
    QTRY_COMPARE(Form1->Memo1->toPlainText().split(u'\n'), expected);
    // Two gestures of three lines each; the third line of a report is a single space and counts as
    // well.
    QCOMPARE(Form1->Memo1->Lines->Count(), 6);
    // The circle comes last, so its colour replaces the one set by the first stroke.
    QCOMPARE(Form1->Color(), strokes::mainWindowStroke(u"circle").expected->color);
}

void Form1Test::inkTrailFollowsStrokeAndVanishes() {
    const QList<QPoint> stroke =
        strokes::shifted(strokes::mainWindowStroke(u"right").points, kPanelOrigin);
    // The stroke is sent step by step rather than with strokes::drag, so that the button is still
    // down while the trail is examined.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, stroke.front(), 20);
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        QTest::mouseMove(window(), stroke[i], 5);
    }
    // grab() makes the panel paint itself anew, so this shows that the panel remembers the whole
    // trail, not that the screen was updated properly.
    QTRY_VERIFY(inkPixels(Form1->Panel1->grab().toImage()) > 300);
    // What the screen shows was painted piece by piece as the pointer moved: both ends of the
    // trail must be there, not only the newest segment.
    const auto screenShowsInkAround = [&](QPoint at) {
        // Reads the window as displayed and cuts out a square of 13 by 13 pixels, from 6 before
        // the point to 6 after it in both directions.
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(window()->winId())
                                  .toImage()
                                  .copy(QRect(at - QPoint(6, 6), QSize(13, 13)));
        return inkPixels(screen) > 0;
    };
    // The points next to the two ends are used: in a stroke of 10 points, numbers 1 and 8. The
    // early one would be missing if a later repaint had wiped older segments.
    QTRY_VERIFY(screenShowsInkAround(stroke[1]));
    QTRY_VERIFY(screenShowsInkAround(stroke[stroke.size() - 2]));

    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, stroke.back(), 5);
    // Waiting for the report's three lines makes sure that the release has been handled before the
    // trail is expected to be gone.
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    QCOMPARE(inkPixels(Form1->Panel1->grab().toImage()), 0);
    // The ink count sees only bluish pixels; comparing with exact silver also catches a leftover
    // of another tint at this point.
    QCOMPARE(pixelOfWindow(kPanelOrigin + QPoint(200, 192)), QColor(0xC0, 0xC0, 0xC0));
}

void Form1Test::strokeOnLogRaisesNothing() {
    // A stroke that would be a clear "right" on the panel, begun on the log.
    strokes::drag(window(), strokes::polyline({{590, 100}, {760, 100}}));
    // Begun on the log and ended on the panel: still nothing.
    strokes::drag(window(), strokes::polyline({{600, 200}, {300, 200}}));
    // There is no result to wait for. Without this, a report still in the queue would arrive after
    // the checks and go unnoticed.
    QCoreApplication::processEvents();

    QCOMPARE(Form1->Memo1->Lines->Count(), 0);
    QCOMPARE(Form1->Color(), clBtnFace);
    QVERIFY(shown_.empty());
}

void Form1Test::scribbleRaisesNothing() {
    // Drawn on the panel, where a recognised stroke would be reported, so an empty log here is not
    // due to the place it was drawn.
    strokes::drag(window(),
                  strokes::shifted(strokes::mainWindowStroke(u"scribble").points, kPanelOrigin));
    QCoreApplication::processEvents();
    QCOMPARE(Form1->Memo1->Lines->Count(), 0);
    QCOMPARE(Form1->Color(), clBtnFace);
}

void Form1Test::exceptionInHandlerIsShownAndNextGestureWorks() {
    // A copy of the form's own handler, taken before it is replaced, so that the wrapper can pass
    // later gestures on to it.
    TGestureEvent report = Form1->Panel1->OnGesture;
    bool thrown = false;
    Form1->Panel1->OnGesture = [&](TObject* sender, const TGestureEventInfo& info, bool& handled) {
        if (!thrown) {
            // Set before the throw, since nothing after the throw runs; otherwise the second
            // stroke would throw as well.
            thrown = true;
            throw Exception(QStringLiteral("the log is full"));
        }
        report(sender, info, handled);
    };
    const strokes::MainWindowStroke row = strokes::mainWindowStroke(u"circle");
    const QList<QPoint> circle = strokes::shifted(row.points, kPanelOrigin);

    strokes::drag(window(), circle);
    QTRY_COMPARE(shown_.size(), std::size_t{1});
    QCOMPARE(shown_.front().kind, TMessageKind::Exception);
    QCOMPARE(shown_.front().text, QStringLiteral("the log is full"));
    // The wrapper threw before calling the real handler, so the failed gesture left no line.
    QCOMPARE(Form1->Memo1->Lines->Count(), 0);

    // The same stroke again: only the flag differs, so a missing report would mean that the
    // exception had upset later gestures.
    strokes::drag(window(), circle);
    QTRY_COMPARE(Form1->Memo1->Lines->Count(), 3);
    QCOMPARE((*Form1->Memo1->Lines)[0], row.expected->identifier +
                                            QStringLiteral(" Gesture ID = ") +
                                            QString::number(row.expected->number));
    QCOMPARE(Form1->Color(), row.expected->color);
    // Still the one message from the first stroke; the second added none.
    QCOMPARE(shown_.size(), std::size_t{1});
}

void Form1Test::resizingMovesNothing() {
    Form1->resize(1200, 900);
    QTRY_COMPARE(Form1->width(), 1200);
    QCOMPARE(Form1->Panel1->geometry(), QRect(24, 24, 529, 433));
    QCOMPARE(Form1->Memo1->geometry(), QRect(576, 24, 193, 433));
    // Now the window is smaller than the panel's 529 by 433. The controls must be cut off by its
    // edge, not shrunk or moved to fit.
    Form1->resize(300, 200);
    QTRY_COMPARE(Form1->width(), 300);
    QCOMPARE(Form1->Panel1->geometry(), QRect(24, 24, 529, 433));
    QCOMPARE(Form1->Memo1->geometry(), QRect(576, 24, 193, 433));
}

void Form1Test::tabInLogMovesFocusAndInsertsNothing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::NoModifier);
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with Shift still held, so sending
    // Key_Tab with Shift would not match what a keyboard gives.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void Form1Test::tabInLogMovesFocusAndInsertsNothing() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // Exposed, not active: without a window manager no window is ever activated. The window's
    // own focus is what its keys go to either way.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->Memo1->setFocus();
    QTRY_COMPARE(Form1->focusWidget(), Form1->Memo1);

    // Keys go to the window, which hands them to the control that has the focus.
    QTest::keyClick(window(), 'a');
    QTest::keyClick(window(), 'b');
    QTest::keyClick(window(), key, modifiers);
    // Typed after the tab key to show where the focus went.
    QTest::keyClick(window(), 'c');

    // An inserted tab would give "ab", a tab and "c"; focus lost to another control would leave
    // just "ab".
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("abc"));
    // The log is the only control that takes the focus, so moving on comes back to it.
    QCOMPARE(Form1->focusWidget(), Form1->Memo1);
}

void Form1Test::systemColoursFollowThePaletteUnlessAGestureSetOne() {
    const auto dark = [](QColor button, QColor window, QColor text) {
        // Starts from the palette in force and replaces three roles, leaving the others alone. It
        // serves for the light palette further down too.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, button);
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        return palette;
    };
    // Qt posts the news of a new palette to the windows, so the colours are waited for.
    const auto showsFollowingColours = [&](QColor face, QColor window, QColor text) {
        // The text colour is waited for first. In the second call the window already has the
        // expected face, so only the new text colour proves that the palette change has arrived.
        QTRY_COMPARE(Form1->palette().color(QPalette::WindowText), text);
        QTRY_COMPARE(Form1->palette().color(QPalette::Window), face);
        QTRY_COMPARE(Form1->Memo1->palette().color(QPalette::Window), window);
        QCOMPARE(Form1->Panel1->palette().color(QPalette::WindowText), text);
        QCOMPARE(pixelOfWindow({5, 5}), face);
        // The panel's own colour is no system colour and stays.
        QCOMPARE(pixelOfWindow(kPanelOrigin + QPoint(10, 10)), QColor(0xC0, 0xC0, 0xC0));
    };

    QApplication::setPalette(dark(QColor(0x30, 0x34, 0x38), QColor(0x20, 0x24, 0x28), Qt::white));
    showsFollowingColours(QColor(0x30, 0x34, 0x38), QColor(0x20, 0x24, 0x28), Qt::white);
    // A failed comparison inside the lambda returns from the lambda alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The colour stays symbolic while its shown value changes, which is why the window can follow
    // the next palette too.
    QCOMPARE(Form1->Color(), clBtnFace);

    const strokes::MainWindowStroke circle = strokes::mainWindowStroke(u"circle");
    const TColor green = circle.expected->color;
    strokes::drag(window(), strokes::shifted(circle.points, kPanelOrigin));
    QTRY_COMPARE(Form1->Color(), green);

    // A gesture's colour is the window's own now; the text colour is still the system's.
    QApplication::setPalette(dark(QColor(0xF0, 0xE0, 0xD0), QColor(0xFA, 0xF0, 0xE6), Qt::black));
    // The face expected is the gesture's green, not the new button colour (0xF0, 0xE0, 0xD0),
    // while the memo and the text must still take their new colours.
    showsFollowingColours(QColor(redOf(green), greenOf(green), blueOf(green)),
                          QColor(0xFA, 0xF0, 0xE6), Qt::black);
    QCOMPARE(Form1->Color(), green);
}

GS_GUARDED_TEST_MAIN(Form1Test)
#include "form1_test.moc"
