// SPDX-License-Identifier: MIT
// The real main window with every standard gesture registered for its panel: each gesture drawn
// once with the mouse, as a person draws it, must reach the log as that gesture.
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <variant>
#include <vector>

#include "app/unit1.h"
#include "gestures/catalogue.h"
#include "gestures/standard_gestures.h"
#include "platform/components/tapplication.h"
#include "tests/support/guarded_test_main.h"
#include "tests/support/log_lines.h"
#include "tests/support/shown_form1.h"
#include "tests/support/strokes.h"

namespace {

const QPoint kPanelOrigin(24, 24);  // Panel1's place in the window
const QPointF kPanelCentre(264, 216);

// Pointer samples this far apart at most, as a mouse reports a steady hand.
constexpr double kStep = 6;

const QPointF kUp(0, -1);
const QPointF kDown(0, 1);
const QPointF kLeft(-1, 0);
const QPointF kRight(1, 0);

// The kinds of shape a person draws the standard gestures with, each about the origin.
struct Line {
    QPointF direction;
    double length;
};
// Two straight legs at a right angle.
struct Ell {
    QPointF first;
    QPointF second;
    double firstLeg;
    double secondLeg;
};
// Out along a line, then back along it a few pixels aside.
struct OutAndBack {
    QPointF direction;
    double length;
    double aside;
};
// Side to side `legs` times, sinking a little with each leg, as one strikes something out.
struct Scratch {
    int legs;
    double width;
    double sink;
};
// Straight runs between the corners.
struct Corners {
    QList<QPointF> corners;
};
// Two straight legs from their open ends to a point in `pointing`, `openingDegrees` apart.
struct Chevron {
    QPointF pointing;
    double legLength;
    double openingDegrees;
};
// A line moving to the right with `count` loops in it (a prolate trochoid between straight
// lead-in and lead-out runs).
struct Loops {
    int count;
    double lead;
};
// Round the origin from `startDegrees` (0 to the right, 90 down) through `sweepDegrees`, positive
// clockwise on screen, the radius changing evenly from its start to its end.
struct Arc {
    double startDegrees;
    double sweepDegrees;
    double startRadius;
    double endRadius;
};

using Shape = std::variant<Line, Ell, OutAndBack, Scratch, Corners, Chevron, Loops, Arc>;

QPointF rotated(QPointF v, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// The corners joined by straight runs of points at most kStep apart.
QList<QPointF> runs(const QList<QPointF>& corners) {
    return strokes::polylineF(corners, kStep);
}

QList<QPointF> outline(const Line& s) {
    return runs({QPointF(), s.direction * s.length});
}

QList<QPointF> outline(const Ell& s) {
    const QPointF corner = s.first * s.firstLeg;
    return runs({QPointF(), corner, corner + s.second * s.secondLeg});
}

QList<QPointF> outline(const OutAndBack& s) {
    // The side the return runs on: a quarter turn clockwise from the way out.
    const QPointF side = rotated(s.direction, 90) * s.aside;
    const QPointF tip = s.direction * s.length;
    return runs({QPointF(), tip, tip + side, side});
}

QList<QPointF> outline(const Scratch& s) {
    QList<QPointF> corners;
    for (int k = 0; k <= s.legs; ++k) {
        corners << QPointF(k % 2 == 0 ? 0 : s.width, k * s.sink);
    }
    return runs(corners);
}

QList<QPointF> outline(const Corners& s) {
    return runs(s.corners);
}

QList<QPointF> outline(const Chevron& s) {
    const QPointF back = -s.pointing * s.legLength;
    return runs(
        {rotated(back, -s.openingDegrees / 2), QPointF(), rotated(back, s.openingDegrees / 2)});
}

QList<QPointF> outline(const Loops& s) {
    // x = r (a + q sin a), y = r q cos a: forwards along the bottom, back over the top, so each
    // turn of `a` closes a loop of radius r q above the line the stroke runs along.
    constexpr double r = 16;
    constexpr double q = 2.5;
    const double last = 2 * std::numbers::pi * s.count;
    const int n = s.count * 72;
    QList<QPointF> points = runs({QPointF(-s.lead, r * q), QPointF(0, r * q)});
    for (int k = 1; k <= n; ++k) {
        const double a = last * k / n;
        points << QPointF(r * (a + q * std::sin(a)), r * q * std::cos(a));
    }
    const QPointF end = points.back();
    points << runs({end, end + QPointF(s.lead, 0)}).mid(1);
    return points;
}

QList<QPointF> outline(const Arc& s) {
    const double mean = (s.startRadius + s.endRadius) / 2;
    const double travel = std::abs(s.sweepDegrees) * std::numbers::pi / 180 * mean;
    const int n = std::max(8, static_cast<int>(std::ceil(travel / kStep)));
    QList<QPointF> points;
    for (int k = 0; k <= n; ++k) {
        const double u = static_cast<double>(k) / n;
        const double radius = s.startRadius + (s.endRadius - s.startRadius) * u;
        points << rotated(QPointF(radius, 0), s.startDegrees + s.sweepDegrees * u);
    }
    return points;
}

// The shape's points in Panel1's client coordinates, its bounding box centred on the panel.
QList<QPoint> onPanel(const Shape& shape) {
    const QList<QPointF> points = std::visit([](const auto& s) { return outline(s); }, shape);
    QRectF box(points.front(), QSizeF());
    for (const QPointF& p : points) {
        box |= QRectF(p, QSizeF(0.001, 0.001));
    }
    const QPointF offset = kPanelCentre - box.center();
    QList<QPoint> placed;
    for (const QPointF& p : points) {
        placed << (p + offset).toPoint();
    }
    return placed;
}

struct Drawing {
    std::string_view identifier;
    Shape shape;
};

// How a person draws each standard gesture (its definition in gestures/standard_gestures.h).
const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> table = {
        {"sgiLeft", Line{kLeft, 240}},
        {"sgiRight", Line{kRight, 240}},
        {"sgiUp", Line{kUp, 240}},
        {"sgiDown", Line{kDown, 240}},
        {"sgiUpLeft", Ell{kUp, kLeft, 120, 120}},
        {"sgiUpRight", Ell{kUp, kRight, 120, 120}},
        {"sgiDownLeft", Ell{kDown, kLeft, 120, 120}},
        {"sgiDownRight", Ell{kDown, kRight, 120, 120}},
        {"sgiLeftUp", Ell{kLeft, kUp, 120, 120}},
        {"sgiLeftDown", Ell{kLeft, kDown, 120, 120}},
        {"sgiRightUp", Ell{kRight, kUp, 120, 120}},
        {"sgiRightDown", Ell{kRight, kDown, 120, 120}},
        {"sgiUpDown", OutAndBack{kUp, 180, 6}},
        {"sgiDownUp", OutAndBack{kDown, 180, 6}},
        {"sgiLeftRight", OutAndBack{kLeft, 180, 6}},
        {"sgiRightLeft", OutAndBack{kRight, 180, 6}},
        {"sgiUpLeftLong", Ell{kUp, kLeft, 65, 195}},
        {"sgiUpRightLong", Ell{kUp, kRight, 65, 195}},
        {"sgiDownLeftLong", Ell{kDown, kLeft, 65, 195}},
        {"sgiDownRightLong", Ell{kDown, kRight, 65, 195}},
        {"sgiScratchout", Scratch{10, 150, 5}},
        {"sgiTriangle", Corners{{{0, -120}, {110, 80}, {-110, 80}, {0, -120}}}},
        {"sgiSquare", Corners{{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}}}},
        // A short leg down to the right, then one about three times as long up to the right.
        {"sgiCheck", Corners{{{0, 0}, {55, 70}, {200, -160}}}},
        {"sgiCurlicue", Loops{1, 60}},
        {"sgiDoubleCurlicue", Loops{2, 40}},
        {"sgiCircle", Arc{0, 360, 100, 100}},
        // No hand lands on its own track: the second time round runs a little inside the first.
        {"sgiDoubleCircle", Arc{0, 720, 100, 90}},
        // From the top, out to the side it bulges to and down to the bottom.
        {"sgiSemiCircleLeft", Arc{-90, -180, 100, 100}},
        {"sgiSemiCircleRight", Arc{-90, 180, 100, 100}},
        {"sgiChevronUp", Chevron{kUp, 150, 64}},
        {"sgiChevronDown", Chevron{kDown, 150, 64}},
        {"sgiChevronLeft", Chevron{kLeft, 150, 64}},
        {"sgiChevronRight", Chevron{kRight, 150, 64}},
    };
    return table;
}

// The stroke as a line of a stroke file, with the times the drag gives its points, so a miss
// can be handed to gesture-eval --explain.
QString strokeFileLine(const QString& identifier, const QList<QPoint>& stroke) {
    QString line = identifier;
    for (qsizetype i = 0; i < stroke.size(); ++i) {
        line += QStringLiteral(" %1,%2,%3").arg(stroke[i].x()).arg(stroke[i].y()).arg(5 * i);
    }
    return line;
}

}  // namespace

class Form1AllGesturesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachGestureDrawnOnPanelReachesLog_data();
    void eachGestureDrawnOnPanelReachesLog();

private:
    ShownForm1 form_;
    QStringList messages_;
};

void Form1AllGesturesTest::init() {
    messages_.clear();
    QVERIFY(form_.open(
        [this](TMessageKind /*kind*/, const QString& text) { messages_.push_back(text); }));
    std::vector<gestures::GestureId> all;
    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.id != gestures::sgiNoGesture) {
            all.push_back(g.id);
        }
    }
    Form1->GestureManager1->RegisterControl(*Form1->Panel1, all);
    QVERIFY(std::ranges::equal(Form1->GestureManager1->RegisteredGestures(*Form1->Panel1), all));
}

void Form1AllGesturesTest::cleanup() {
    form_.close();
}

void Form1AllGesturesTest::eachGestureDrawnOnPanelReachesLog_data() {
    QTest::addColumn<QList<QPoint>>("stroke");  // in Panel1's client coordinates
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("number");

    for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
        if (g.id == gestures::sgiNoGesture) {
            continue;
        }
        const QString identifier = QString::fromLatin1(g.identifier);
        const auto drawing = std::ranges::find(drawings(), g.identifier, &Drawing::identifier);
        // A gesture with no drawing gets an empty stroke, which the test function fails.
        QTest::newRow(qPrintable(identifier))
            << (drawing != drawings().end() ? onPanel(drawing->shape) : QList<QPoint>{})
            << identifier << static_cast<int>(g.id);
    }
}

void Form1AllGesturesTest::eachGestureDrawnOnPanelReachesLog() {
    QFETCH(QList<QPoint>, stroke);
    QFETCH(QString, identifier);
    QFETCH(int, number);
    QVERIFY2(!stroke.isEmpty(), "the test has no drawing of this gesture");

    const auto explainMiss = qScopeGuard([&] {
        if (QTest::currentTestFailed()) {
            qInfo().noquote() << "stroke drawn:" << strokeFileLine(identifier, stroke);
        }
    });

    strokes::drag(ShownForm1::window(), strokes::shifted(stroke, kPanelOrigin));

    QTRY_COMPARE(Form1->Memo1->toPlainText().split(u'\n'),
                 strokeGestureLines(identifier, number, stroke.front()));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u'\n')));
}

GS_GUARDED_TEST_MAIN(Form1AllGesturesTest)
#include "form1_all_gestures_test.moc"
