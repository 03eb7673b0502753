// SPDX-License-Identifier: MIT
// Press-and-hold as a right click: a finger or pen held still on a control opens its context
// menu, while the control's tablet options in force hold toPressAndHold.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

class QWidget;
class TControl;

class PressAndHold : public QObject {
    Q_OBJECT

public:
    // How long the finger or pen must stay still. About a second: longer than any tap or the
    // pause before a drag, short enough not to feel stuck.
    static constexpr int kHoldMs = 1000;
    // It may wander meanwhile as far as a finger may and still tap: gestures::kTouchSlop.

    // `surface` is the widget that receives the control's pointer input (a scroll area's
    // viewport, or the control's own widget). A member of the control, so both outlive it.
    PressAndHold(TControl& control, QWidget& surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPointF position);
    void move(QPointF position);
    void release();
    void openContextMenu();

    TControl& control_;
    QWidget& surface_;
    QTimer timer_;
    QPointF origin_;
};
