// SPDX-License-Identifier: MIT
// The ink trail on a panel shown at twice the scale (run with QT_SCALE_FACTOR=2): sharp at the
// screen's pixel density, repainted a segment at a time, gone when the stroke ends.
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <memory>

#include "surface_form.h"
#include "tests/support/guarded_test_main.h"

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kInk(0, 0, 128);

// Collects the rectangles the panel is asked to repaint.
class PaintSpy : public QObject {
public:
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            rects << static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
};

}  // namespace

class TPanelInkTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesRepaintOnlyTheirSegment();
    void inkIsSharpAtTheScreensPixels();

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons held);
    [[nodiscard]] TPanel& pad() const { return *form_->Pad; }

    std::unique_ptr<TSurface> form_;
};

void TPanelInkTest::init() {
    form_ = std::make_unique<TSurface>(nullptr);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(pad().devicePixelRatioF(), 2.0);
}

void TPanelInkTest::cleanup() {
    form_.reset();
}

// Mouse events straight to the panel, at positions between the logical pixels, as a pointer
// reports them on a screen with twice the pixels.
void TPanelInkTest::send(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, pad().mapToGlobal(at), button, held, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(&pad(), &event);
}

void TPanelInkTest::movesRepaintOnlyTheirSegment() {
    PaintSpy spy;
    pad().installEventFilter(&spy);
    send(QEvent::MouseButtonPress, {40, 100}, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int x = 46; x <= 340; x += 6) {
        spy.rects.clear();
        const QPointF from(x - 6, 100 + (x % 12) / 2.0);
        const QPointF to(x, 100 + ((x + 6) % 12) / 2.0);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY2(!spy.rects.isEmpty(), "a move paints its segment");
        const QRect segment = QRectF(from, to).normalized().adjusted(-4, -4, 4, 4).toAlignedRect();
        for (const QRect& painted : spy.rects) {
            QVERIFY2(segment.contains(painted),
                     qPrintable(QStringLiteral("move to x = %1 repainted %2,%3 %4x%5")
                                    .arg(x)
                                    .arg(painted.x())
                                    .arg(painted.y())
                                    .arg(painted.width())
                                    .arg(painted.height())));
        }
    }
    pad().removeEventFilter(&spy);
}

void TPanelInkTest::inkIsSharpAtTheScreensPixels() {
    // A level stroke half way between two logical pixels: 2 pixels of ink wide, it covers
    // exactly four of the screen's rows. Ink drawn at the logical pixels and scaled up would
    // smear over six, two of them half covered.
    send(QEvent::MouseButtonPress, {40, 100.5}, Qt::LeftButton);
    for (int x = 50; x <= 300; x += 10) {
        send(QEvent::MouseMove, {static_cast<qreal>(x), 100.5}, Qt::LeftButton);
    }
    const QImage image = pad().grab().toImage();
    QCOMPARE(image.width(), 2 * pad().width());
    QList<int> inkRows;
    for (int y = 180; y < 220; ++y) {
        const QColor c = image.pixelColor(2 * 150, y);
        if (c != kSilver) {
            QVERIFY2(
                c == kInk,
                qPrintable(
                    QStringLiteral("row %1 is %2, neither panel nor ink").arg(y).arg(c.name())));
            inkRows << y;
        }
    }
    QCOMPARE(inkRows, (QList<int>{199, 200, 201, 202}));

    send(QEvent::MouseButtonRelease, {300, 100.5}, Qt::NoButton);
    const QImage after = pad().grab().toImage();
    for (int y = 180; y < 220; ++y) {
        QCOMPARE(after.pixelColor(2 * 150, y), kSilver);
    }
}

GS_GUARDED_TEST_MAIN(TPanelInkTest)
#include "tpanel_ink_test.moc"
