// SPDX-License-Identifier: MIT
#include "platform/components/tform.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "platform/components/tapplication.h"
#include "platform/components/to_qcolor.h"

TForm::TForm(TApplication* owner, const TFormSettings& settings)
    : QWidget(nullptr), color_(settings.color), fontColor_(settings.font.color) {
    if (owner != nullptr) {
        owner->AdoptForm(*this);
    }
    setObjectName(settings.name);
    setWindowTitle(settings.caption);
    resize(settings.clientSize);
    applyFont(settings.font);
    applyPalette();
}

void TForm::applyFont(const TFontSettings& settings) {
    QFont font = this->font();
    if (!settings.name.isEmpty()) {
        font.setFamilies({settings.name});
    }
    if (settings.height < 0) {
        font.setPixelSize(-settings.height);
    } else if (settings.height > 0) {
        // The height of the whole character cell, from which the characters' share is worked
        // out in the font's own proportions.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        font.setPixelSize(std::max(
            1, static_cast<int>(
                   std::lround(settings.height * 100 / (metrics.ascent() + metrics.descent())))));
    }
    setFont(font);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    applyPalette();
}

// Qt tells only windows that the application's palette or theme changed, and re-resolves only
// the colours no widget pinned; every colour we set is pinned, so each control sets its system
// colours again.
bool TForm::event(QEvent* event) {
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        SystemColorsChanged();
    }
    return result;
}

void TForm::SystemColorsChanged() {
    applyPalette();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* control = dynamic_cast<TControl*>(child)) {
            control->SystemColorsChanged();
        }
    }
}

void TForm::applyPalette() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color_));
    palette.setColor(QPalette::WindowText, toQColor(fontColor_));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    }
}
