// SPDX-License-Identifier: MIT
// A window built from its settings: what it applies, how it follows the desktop's colours, and
// who destroys what.
#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "platform/components/tapplication.h"
#include "platform/components/to_qcolor.h"
#include "surface_form.h"
#include "tests/support/guarded_test_main.h"

// Builds TSurface windows from altered layouts and reads the outcome back through plain Qt
// properties such as font, palette and geometry. The colour tests compare against the
// application's palette, and one of them swaps that palette while a window is showing. The
// lifetime tests create windows through a TApplication, destroy window and owner in different
// orders, and watch through QPointer which objects are gone.
class TFormTest : public QObject {
    Q_OBJECT

private slots:
    void appliesWindowAndControlSettings();
    void fontHeightOfCharactersOrOfTheCell_data();
    void fontHeightOfCharactersOrOfTheCell();
    void systemColourFollowsPalette();
    void controlsFollowAPaletteChangeInTheirSystemColoursOnly();
    void destroyingWindowDestroysItsComponents();
    void applicationDestroysTheWindowsItStillOwns();
};

void TFormTest::appliesWindowAndControlSettings() {
    SurfaceLayout layout;
    layout.form.font.height = -15;
    layout.form.color = clRed;
    // Without an owner the window can live on the stack and ends with the test.
    TSurface form(nullptr, layout);

    QCOMPARE(form.objectName(), QStringLiteral("Surface"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Surface"));
    QCOMPARE(form.size(), QSize(500, 400));
    QCOMPARE(form.font().pixelSize(), 15);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(255, 0, 0));

    QCOMPARE(form.findChild<TPanel*>(QStringLiteral("Pad")), form.Pad);
    QCOMPARE(form.Pad->geometry(), QRect(10, 20, 380, 360));
    QCOMPARE(form.Pad->Caption(), QStringLiteral("Pad"));
    QCOMPARE(form.Pad->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // The layout turns parentBackground off, so the pad must fill itself with silver and not let
    // the red window show through.
    QVERIFY(form.Pad->autoFillBackground());
    // The controls take the window's font.
    QCOMPARE(form.Pad->font().pixelSize(), 15);
    QCOMPARE(form.Log->geometry(), QRect(400, 20, 90, 360));
}

// Negative: the characters are that many pixels high. Positive: the whole cell, ascent and
// descent, is.
void TFormTest::fontHeightOfCharactersOrOfTheCell_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("characters 11") << -11;
    QTest::newRow("characters 40") << -40;
    QTest::newRow("cell 13") << 13;
    QTest::newRow("cell 40") << 40;
}

void TFormTest::fontHeightOfCharactersOrOfTheCell() {
    QFETCH(int, height);
    SurfaceLayout layout;
    layout.form.font.height = height;
    const TSurface form(nullptr, layout);
    if (height < 0) {
        QCOMPARE(form.font().pixelSize(), -height);
    } else {
        const QFontMetricsF metrics(form.font());
        // Font sizes are whole pixels, but ascent and descent are fractional, so the cell can't
        // always be hit exactly. For a height of 13 a sum from 11.5 to 14.5 passes.
        QVERIFY2(std::abs(metrics.ascent() + metrics.descent() - height) <= 1.5,
                 qPrintable(QStringLiteral("cell %1").arg(metrics.ascent() + metrics.descent())));
        // Tells the two meanings apart: a cell height used directly as the pixel size would make
        // these equal.
        QVERIFY(form.font().pixelSize() < height);
    }
}

void TFormTest::systemColourFollowsPalette() {
    TSurface form(nullptr);
    form.SetColor(clBtnFace);
    // The button colour depends on the desktop, so it is compared with the palette and not with
    // fixed numbers. The named colours further down have fixed values.
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(toQColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(toQColor(clGreen), QColor(0, 0x80, 0));
    QCOMPARE(toQColor(clAqua), QColor(0, 0xFF, 0xFF));
}

void TFormTest::controlsFollowAPaletteChangeInTheirSystemColoursOnly() {
    const QPalette desktop = QApplication::palette();
    SurfaceLayout layout;
    // Red is a fixed colour, while the text and pad colours below are system colours. One palette
    // change must therefore move the latter two and leave red alone.
    layout.form.color = clRed;
    layout.form.font.color = clWindowText;
    layout.pad.color = clBtnFace;
    TSurface form(nullptr, layout);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QPalette changed = desktop;
    changed.setColor(QPalette::Button, QColor(0x30, 0x34, 0x38));
    changed.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(changed);
    // A failed QCOMPARE returns from the function at once. The guard restores the application-wide
    // palette on that path as well, so later tests start from the desktop's colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });

    // The new palette may reach the controls only through events, so these two checks run the
    // event loop until the colour matches or time runs out.
    QTRY_COMPARE(form.Pad->palette().color(QPalette::Window), QColor(0x30, 0x34, 0x38));
    QTRY_COMPARE(form.palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xFF, 0, 0));
    // Checks the pixels really painted: a palette can be right while the panel still draws the old
    // colour.
    QCOMPARE(form.Pad->grab().toImage().pixelColor(10, 10), QColor(0x30, 0x34, 0x38));
}

void TFormTest::destroyingWindowDestroysItsComponents() {
    TApplication owner;
    TSurface* form = nullptr;
    // CreateForm sets the passed pointer, and the first window created becomes the main form.
    owner.CreateForm(form);
    QCOMPARE(owner.MainForm(), form);
    // A QPointer turns null when its object is destroyed, so it can be asked after the delete,
    // when a plain pointer would dangle.
    const QPointer<QWidget> pad = form->Pad;
    const QPointer<QObject> gestures = form->Gestures;
    delete form;
    QVERIFY(pad.isNull());
    QVERIFY(gestures.isNull());
    // The owner must forget a window that was deleted from outside, or it would hand out a
    // dangling main form.
    QCOMPARE(owner.MainForm(), nullptr);
}

void TFormTest::applicationDestroysTheWindowsItStillOwns() {
    // Held by pointer so that the test can choose the moment the application is destroyed.
    auto owner = std::make_unique<TApplication>();
    TSurface* first = nullptr;
    TSurface* second = nullptr;
    owner->CreateForm(first);
    owner->CreateForm(second);
    const QPointer<QWidget> firstPad = first->Pad;
    const QPointer<QWidget> secondWindow = second;
    delete first;  // a window may go before its owner
    // Only the second window is left to destroy. Had the owner kept the first one in its list, it
    // would be deleted twice here.
    owner.reset();
    QVERIFY(firstPad.isNull());
    QVERIFY(secondWindow.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

GS_GUARDED_TEST_MAIN(TFormTest)
#include "tform_test.moc"
