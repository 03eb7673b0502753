// SPDX-License-Identifier: MIT
#include "platform/components/tpanel.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include "platform/components/tgesturemanager.h"
#include "platform/components/to_qcolor.h"

namespace {

constexpr qreal kInkWidth = 2;
const QColor kInkColor(0, 0, 128);

// Mouse events that Qt makes up from touch or pen input are not mouse strokes: the touch or
// pen handler has them already.
bool fromMouse(const QMouseEvent* event) {
    const auto type = event->deviceType();
    return type == QInputDevice::DeviceType::Mouse || type == QInputDevice::DeviceType::TouchPad;
}

}  // namespace

TPanel::TPanel(QWidget* parent, const TPanelSettings& settings)
    : QFrame(parent),
      caption_(settings.caption),
      color_(settings.color),
      parentBackground_(settings.parentBackground),
      touchInput_(*this),
      touchpadInput_(*this) {
    ApplyControlSettings(settings.control);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The caption is painted, not a label, so screen readers learn it from here.
    setAccessibleName(caption_);
    applyBackground();
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    // The caption is painted, not a label, so screen readers learn it from here.
    setAccessibleName(caption);
    update();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    applyBackground();
}

void TPanel::SetParentBackground(bool fromParent) {
    parentBackground_ = fromParent;
    applyBackground();
}

void TPanel::applyBackground() {
    setAutoFillBackground(!parentBackground_);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color_));
    setPalette(palette);
    update();
}

void TPanel::SystemColorsChanged() {
    if (isSystemColor(color_)) {
        applyBackground();
    }
}

bool TPanel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touchEvent(static_cast<QTouchEvent*>(event));
            return true;
        case QEvent::NativeGesture:
            if (touchpadInput_.handle(*static_cast<QNativeGestureEvent*>(event))) {
                event->accept();
                return true;
            }
            return QFrame::event(event);
        default:
            return QFrame::event(event);
    }
}

// Every touch arrives here, all fingers in one frame. While only one finger has been down it
// draws a stroke; once a second finger is down with it the stroke is dropped, and the fingers
// make interactive gestures instead.
void TPanel::touchEvent(QTouchEvent* event) {
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        cancelFingerStroke();
        touchInput_.raise(touchInput_.cancel());
        return;
    }
    const gestures::TouchFrameResult result = touchInput_.update(*event);
    if (result.sequence == gestures::TouchSequenceKind::OneFinger) {
        strokeFinger(*event, result.sequenceEnded);
    } else {
        cancelFingerStroke();
    }
    touchInput_.raise(result.events);
}

void TPanel::strokeFinger(const QTouchEvent& event, bool lastFingerLifted) {
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed && !capture_.active()) {
            strokeFingerId_ = point.id();
            beginStroke(StrokeCapture::Source::Finger, point.position(), event.timestamp());
        } else if (point.id() == strokeFingerId_ &&
                   capture_.source() == StrokeCapture::Source::Finger) {
            extendStroke(point.position(), event.timestamp());
        }
    }
    if (lastFingerLifted && capture_.source() == StrokeCapture::Source::Finger) {
        endStroke();
    }
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && fromMouse(event)) {
        restartIfReleaseWasLost(StrokeCapture::Source::Mouse);
        if (!capture_.active()) {
            beginStroke(StrokeCapture::Source::Mouse, event->position(), event->timestamp());
            event->accept();
            return;
        }
    }
    QFrame::mousePressEvent(event);
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
    if (capture_.source() == StrokeCapture::Source::Mouse) {
        extendStroke(event->position(), event->timestamp());
        event->accept();
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && capture_.source() == StrokeCapture::Source::Mouse) {
        extendStroke(event->position(), event->timestamp());
        event->accept();
        endStroke();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void TPanel::tabletEvent(QTabletEvent* event) {
    // Accepted in every case so Qt does not turn the pen into a second, mouse, stroke.
    event->accept();
    switch (event->type()) {
        case QEvent::TabletPress:
            if (event->button() == Qt::LeftButton) {
                restartIfReleaseWasLost(StrokeCapture::Source::Pen);
                if (!capture_.active()) {
                    beginStroke(StrokeCapture::Source::Pen, event->position(), event->timestamp());
                }
            }
            break;
        case QEvent::TabletMove:
            if (capture_.source() == StrokeCapture::Source::Pen) {
                extendStroke(event->position(), event->timestamp());
            }
            break;
        case QEvent::TabletRelease:
            if (event->button() == Qt::LeftButton &&
                capture_.source() == StrokeCapture::Source::Pen) {
                extendStroke(event->position(), event->timestamp());
                endStroke();
            }
            break;
        default:
            break;
    }
}

void TPanel::beginStroke(StrokeCapture::Source source, QPointF position, std::uint64_t timestamp) {
    capture_.begin(source, position, timestamp);
}

void TPanel::extendStroke(QPointF position, std::uint64_t timestamp) {
    const gestures::Stroke& points = capture_.points();
    const QPointF from = points.empty() ? position : QPointF(points.back().x, points.back().y);
    if (!capture_.extend(position, timestamp).isNull()) {
        inkSegment(from, position);
    }
}

// Draws the new segment into the ink image and repaints only the rectangle it covers.
void TPanel::inkSegment(QPointF from, QPointF to) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (ink_.size() != pixels || ink_.devicePixelRatio() != ratio) {
        // First stroke, or the panel changed size or screen: a fresh image holding the trail
        // drawn so far.
        ink_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        ink_.setDevicePixelRatio(ratio);
        ink_.fill(Qt::transparent);
        const gestures::Stroke& points = capture_.points();
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            inkSegment({points[i - 1].x, points[i - 1].y}, {points[i].x, points[i].y});
        }
    }
    QPainter painter(&ink_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInkColor, kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    update(QRectF(from, to)
               .normalized()
               .adjusted(-kInkWidth, -kInkWidth, kInkWidth, kInkWidth)
               .toAlignedRect());
}

// Takes the trail out of the ink image and repaints where it lay.
void TPanel::clearInk(QRectF trail) {
    const QRect area = trail.adjusted(-kInkWidth, -kInkWidth, kInkWidth, kInkWidth).toAlignedRect();
    if (!ink_.isNull()) {
        QPainter painter(&ink_);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
    }
    update(area);
}

void TPanel::endStroke() {
    // The trail goes and the stroke is handed over before any handler runs, so a handler that
    // throws leaves the panel ready for the next stroke.
    const QRectF trail = capture_.bounds();
    const gestures::Stroke stroke = capture_.finish();
    clearInk(trail);
    if (TGestureManager* manager = Touch.GestureManager()) {
        manager->StrokeEnded(*this, stroke);
    }
}

void TPanel::cancelStroke() {
    if (!capture_.active()) {
        return;
    }
    const QRectF trail = capture_.bounds();
    capture_.cancel();
    clearInk(trail);
}

// The button (or pen tip) cannot go down twice: a press during its own stroke means the
// release went elsewhere (a popup or another program took the pointer meanwhile). That stroke
// is dropped rather than joined to the new one.
void TPanel::restartIfReleaseWasLost(StrokeCapture::Source source) {
    if (capture_.source() == source) {
        cancelStroke();
    }
}

// A mouse or pen stroke goes on whatever fingers do meanwhile.
void TPanel::cancelFingerStroke() {
    if (capture_.source() == StrokeCapture::Source::Finger) {
        cancelStroke();
    }
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);

    if (capture_.active() && !ink_.isNull()) {
        // Only the exposed part of the trail: a move exposes its new segment alone.
        const QRect exposed = event->rect();
        painter.drawImage(exposed, ink_,
                          QRectF(QPointF(exposed.topLeft()) * ink_.devicePixelRatio(),
                                 QSizeF(exposed.size()) * ink_.devicePixelRatio()));
    }
}
