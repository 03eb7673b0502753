// SPDX-License-Identifier: MIT
// A raised panel with a centred caption, and the surface strokes are drawn on: the left mouse
// button, a pen or one finger draws; a thin ink trail follows until the stroke ends, then the
// stroke goes to the panel's gesture manager. Two or more fingers, on the screen or on a
// touchpad, make interactive gestures.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include "platform/components/colors.h"
#include "platform/components/tcontrol.h"
#include "platform/components/tpanelsettings.h"
#include "platform/input/stroke_capture.h"
#include "platform/input/touch_gesture_input.h"
#include "platform/input/touchpad_gesture_input.h"

class QTouchEvent;

class TPanel : public QFrame, public TControl {
    Q_OBJECT

public:
    // A child of `parent`, which owns it.
    TPanel(QWidget* parent, const TPanelSettings& settings);

    QWidget& Widget() override { return *this; }

    [[nodiscard]] const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    [[nodiscard]] TColor Color() const { return color_; }
    void SetColor(TColor color);
    // True: the parent's background shows through and Color is not painted.
    [[nodiscard]] bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool fromParent);

    // The stroke being drawn, empty between strokes.
    [[nodiscard]] const gestures::Stroke& CurrentStroke() const { return capture_.points(); }

    void SystemColorsChanged() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    void touchEvent(QTouchEvent* event);
    void strokeFinger(const QTouchEvent& event, bool lastFingerLifted);
    void beginStroke(StrokeCapture::Source source, QPointF position, std::uint64_t timestamp);
    void extendStroke(QPointF position, std::uint64_t timestamp);
    void endStroke();
    void cancelStroke();
    void restartIfReleaseWasLost(StrokeCapture::Source source);
    void cancelFingerStroke();
    void applyBackground();
    void inkSegment(QPointF from, QPointF to);
    void clearInk(QRectF trail);

    QString caption_;
    TColor color_ = clBtnFace;
    bool parentBackground_ = true;
    StrokeCapture capture_;
    // The trail so far, drawn once segment by segment at the screen's pixel density, so a
    // move costs the same however long the stroke has grown. Made at the first stroke (not at
    // start-up) and kept for the next ones, cleared where the trail lay.
    QImage ink_;
    TouchGestureInput touchInput_;
    TouchpadGestureInput touchpadInput_;
    int strokeFingerId_ = -1;
};
