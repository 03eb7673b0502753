// SPDX-License-Identifier: MIT
#include "platform/input/press_and_hold.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>

#include "gestures/touch_thresholds.h"
#include "platform/components/tcontrol.h"

namespace {

// Mouse events Qt makes up from a finger or a pen that the widget left to it; a real mouse
// has its right button for the context menu.
bool fromFingerOrPen(const QMouseEvent& event) {
    const auto type = event.deviceType();
    return type == QInputDevice::DeviceType::TouchScreen ||
           type == QInputDevice::DeviceType::Stylus || type == QInputDevice::DeviceType::Airbrush;
}

}  // namespace

PressAndHold::PressAndHold(TControl& control, QWidget& surface)
    : control_(control), surface_(surface) {
    timer_.setSingleShot(true);
    timer_.setInterval(kHoldMs);
    connect(&timer_, &QTimer::timeout, this, &PressAndHold::openContextMenu);
    surface_.installEventFilter(this);
}

// Only watches: every event goes on to the widget as it came, so text selection by finger
// and scrolling keep working.
bool PressAndHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &surface_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto* touch = static_cast<const QTouchEvent*>(event);
            // A second finger makes it a gesture, not a hold.
            if (touch->points().size() != 1 || event->type() == QEvent::TouchEnd) {
                release();
            } else if (event->type() == QEvent::TouchBegin) {
                press(touch->points().front().position());
            } else {
                move(touch->points().front().position());
            }
            break;
        }
        case QEvent::TouchCancel:
            release();
            break;
        // A widget that leaves touch to Qt gets the finger as mouse events from here on.
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (!fromFingerOrPen(*mouse)) {
                break;
            }
            if (event->type() == QEvent::MouseButtonPress) {
                press(mouse->position());
            } else if (event->type() == QEvent::MouseMove) {
                move(mouse->position());
            } else {
                release();
            }
            break;
        }
        case QEvent::TabletPress:
            press(static_cast<const QTabletEvent*>(event)->position());
            break;
        case QEvent::TabletMove:
            move(static_cast<const QTabletEvent*>(event)->position());
            break;
        case QEvent::TabletRelease:
            release();
            break;
        default:
            break;
    }
    return false;
}

void PressAndHold::press(QPointF position) {
    // Read at each press: the setting, or the parent's it follows, may change at any time.
    if (!control_.Touch.EffectiveTabletOptions().testFlag(toPressAndHold)) {
        return;
    }
    // A finger that Qt also turns into a mouse press arrives twice at one place; the timer
    // keeps running from the first.
    if (timer_.isActive() && QLineF(origin_, position).length() <= gestures::kTouchSlop) {
        return;
    }
    origin_ = position;
    timer_.start();
}

void PressAndHold::move(QPointF position) {
    if (timer_.isActive() && QLineF(origin_, position).length() > gestures::kTouchSlop) {
        timer_.stop();
    }
}

void PressAndHold::release() {
    timer_.stop();
}

void PressAndHold::openContextMenu() {
    const QPoint at = origin_.toPoint();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, surface_.mapToGlobal(at));
    QCoreApplication::sendEvent(&surface_, &menu);
}
