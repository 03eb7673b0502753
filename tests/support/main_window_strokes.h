// SPDX-License-Identifier: MIT
// The main window's strokes for widget and soak tests, from the table the end-to-end tests read
// too (tests/support/main_window_strokes.json, its path given by the build as
// GS_MAIN_WINDOW_STROKES): each stroke's points in Panel1's client coordinates and what the
// window must make of it. A table that cannot be read stops the test program at once, so no
// test runs on an empty table.
#pragma once

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "platform/components/colors.h"
#include "tests/support/strokes.h"

#ifndef GS_MAIN_WINDOW_STROKES
#error "the build gives the stroke table's path as GS_MAIN_WINDOW_STROKES"
#endif

namespace strokes {

// What the window makes of a recognised stroke: the log's first line names the gesture and its
// number, and the window takes the colour.
struct Expected {
    QString identifier;
    int number;
    TColor color;
};

struct MainWindowStroke {
    QString name;
    QList<QPoint> points;              // in Panel1's client coordinates
    std::optional<Expected> expected;  // nothing for a stroke the panel must reject
};

// How densely a test draws the table's shapes; the shapes themselves stay the same.
struct Pace {
    int step = 6;          // the most pixels between points along a straight run
    int circleSteps = 48;  // points round a circle, besides the one it starts at
};

namespace detail {

[[noreturn]] inline void badTable(const QString& why) {
    qFatal("%s: %s", GS_MAIN_WINDOW_STROKES, qPrintable(why));
}

inline const QJsonObject& table() {
    static const QJsonObject object = [] {
        QFile file(QStringLiteral(GS_MAIN_WINDOW_STROKES));
        if (!file.open(QIODevice::ReadOnly)) {
            badTable(file.errorString());
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (!document.isObject()) {
            badTable(error.errorString());
        }
        return document.object();
    }();
    return object;
}

inline QPoint point(const QJsonValue& value) {
    const QJsonArray xy = value.toArray();
    if (xy.size() != 2) {
        badTable(QStringLiteral("a point is not [x, y]"));
    }
    return {xy[0].toInt(), xy[1].toInt()};
}

inline TColor colorOf(const QString& rgb) {
    const QColor c = QColor::fromString(rgb);
    if (!c.isValid()) {
        badTable(QStringLiteral("no colour: ") + rgb);
    }
    return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
           static_cast<TColor>(c.blue()) << 16;
}

inline MainWindowStroke strokeFrom(const QJsonObject& row, Pace pace) {
    MainWindowStroke stroke{row[u"name"].toString(), {}, std::nullopt};
    if (row.contains(u"circle")) {
        const QJsonObject c = row[u"circle"].toObject();
        stroke.points = circle(point(c[u"centre"]), c[u"radius"].toInt(), pace.circleSteps);
    } else {
        QList<QPoint> corners;
        for (const QJsonValue& corner : row[u"corners"].toArray()) {
            corners << point(corner);
        }
        if (corners.isEmpty()) {
            badTable(stroke.name + QStringLiteral(": neither a circle nor corners"));
        }
        stroke.points = polyline(corners, pace.step);
    }
    if (!row[u"gesture"].isNull()) {
        const QString identifier = row[u"gesture"].toString();
        const QJsonObject gesture = table()[u"gestures"].toObject()[identifier].toObject();
        if (gesture.isEmpty()) {
            badTable(stroke.name + QStringLiteral(": no gesture ") + identifier);
        }
        stroke.expected = Expected{identifier, gesture[u"number"].toInt(),
                                   colorOf(gesture[u"colour"].toString())};
    }
    return stroke;
}

}  // namespace detail

// Every stroke of the table, in its order.
inline std::vector<MainWindowStroke> mainWindowStrokes(Pace pace = {}) {
    std::vector<MainWindowStroke> all;
    for (const QJsonValue& row : detail::table()[u"strokes"].toArray()) {
        all.push_back(detail::strokeFrom(row.toObject(), pace));
    }
    if (all.empty()) {
        detail::badTable(QStringLiteral("no strokes"));
    }
    return all;
}

// The stroke of that name.
inline MainWindowStroke mainWindowStroke(QStringView name, Pace pace = {}) {
    for (const QJsonValue& row : detail::table()[u"strokes"].toArray()) {
        if (row[u"name"].toString() == name) {
            return detail::strokeFrom(row.toObject(), pace);
        }
    }
    detail::badTable(QStringLiteral("no stroke named ") + name.toString());
}

}  // namespace strokes
