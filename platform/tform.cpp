// SPDX-License-Identifier: MIT
#include "platform/tform.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/color_names.h"
#include "platform/tapplication.h"
#include "platform/tgesturemanager.h"
#include "platform/tmemo.h"
#include "platform/tpanel.h"

namespace {

// Coordinates in a layout description are logical pixels at this density.
constexpr int kDesignPixelsPerInch = 96;
constexpr int kLargestExtent = std::numeric_limits<int>::max() / 4;

// One entry per class a description may name; create makes the form the owner, which is how load
// finds the component again by name.
struct ComponentClass {
    std::string_view name;
    TComponent* (*create)(TForm& form);
};

const std::array<ComponentClass, 3> kComponentClasses = {{
    {TPanel::kClassName, [](TForm& form) -> TComponent* { return new TPanel(&form, &form); }},
    {TMemo::kClassName, [](TForm& form) -> TComponent* { return new TMemo(&form, &form); }},
    {TGestureManager::kClassName,
     [](TForm& form) -> TComponent* { return new TGestureManager(&form); }},
}};

// The spellings the Position property accepts, each with its value.
constexpr std::array<std::pair<std::string_view, TPosition>, 2> kPositionNames = {{
    {"poDefaultPosOnly", TPosition::poDefaultPosOnly},
    {"poDesigned", TPosition::poDesigned},
}};

enum class FontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
constexpr std::array<std::pair<std::string_view, FontStyle>, 4> kFontStyleNames = {{
    {"fsBold", FontStyle::fsBold},
    {"fsItalic", FontStyle::fsItalic},
    {"fsUnderline", FontStyle::fsUnderline},
    {"fsStrikeOut", FontStyle::fsStrikeOut},
}};

// Passes the length explicitly because a string_view need not end in a null character.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// The handlers are kept as a span, not copied, so the array behind it must outlive every lookup by
// name. While this constructor runs, virtual calls stop at TForm: a derived window's own
// SetLayoutProperty or SystemColorsChanged is not reached from load.
TForm::TForm(TComponent* owner, const LayoutDescription& layout,
             std::span<const PublishedGestureHandler> handlers)
    : QWidget(nullptr), TControl(owner), handlers_(handlers) {
    // Comes before load so that the default colours are in place even when the description sets
    // none.
    applyPalette();
    load(layout);
}

TForm::~TForm() {
    // The components go while the window they sit on still exists.
    DestroyComponents();
}

// Works in two passes: every component is created and named first, then properties are applied. A
// property may therefore refer to a component listed later, as a gesture manager's GestureData
// does with its control. If anything throws, the constructor fails and the TComponent base
// destroys the components created so far.
void TForm::load(const LayoutDescription& layout) {
    SetName(text(layout.name));
    setObjectName(Name());

    for (const LayoutComponent& description : layout.components) {
        const QString name = text(description.name);
        // FindComponent returns the first match, so a second component of the same name could
        // never be reached and would leave its properties on the first.
        if (name.isEmpty() || FindComponent(name) != nullptr) {
            throw Exception(Name() + u'.' + name + QStringLiteral(": the name is empty or taken"));
        }
        const auto cls =
            std::find_if(kComponentClasses.begin(), kComponentClasses.end(),
                         [&](const auto& c) { return c.name == description.className; });
        if (cls == kComponentClasses.end()) {
            throw Exception(Name() + u'.' + name + QStringLiteral(": unknown component class \"") +
                            text(description.className) + u'"');
        }
        TComponent* component = cls->create(*this);
        component->SetName(name);
        // Only components that are also QObjects have an object name to set.
        if (auto* object = dynamic_cast<QObject*>(component)) {
            object->setObjectName(name);
        }
    }

    applyProperties(*this, Name(), layout.properties);
    for (const LayoutComponent& description : layout.components) {
        const QString name = text(description.name);
        applyProperties(*FindComponent(name), Name() + u'.' + name, description.properties);
    }
    // Waits until every control has its TabOrder, since the chain is built from all of them at
    // once.
    applyTabOrder();
    // Left and Top were only stored, so Position may stand before or after them in the
    // description. With poDefaultPosOnly they have no effect.
    if (position_ == TPosition::poDesigned) {
        move(designedPosition_);
    }
}

void TForm::applyProperties(TComponent& component, const QString& path,
                            const std::vector<LayoutProperty>& properties) {
    for (const LayoutProperty& property : properties) {
        const QString where = path + u'.' + text(property.name);
        bool known = false;
        try {
            // The form itself is the context through which a value looks up components and gesture
            // handlers by name.
            known = component.SetLayoutProperty(property.name, LayoutValue(property.value, *this));
        } catch (const LayoutValueError&) {
            // LayoutValueError does not say where it arose, so the full path is added here, for
            // example: Form1.Panel1.Width: invalid value "abc".
            throw Exception(where + QStringLiteral(": invalid value \"") + text(property.value) +
                            u'"');
        }
        if (!known) {
            throw Exception(where + QStringLiteral(": no such property"));
        }
    }
}

bool TForm::SetLayoutProperty(std::string_view property, const LayoutValue& value) {
    if (property == "Caption") {
        SetCaption(value.toText());
    } else if (property == "ClientWidth") {
        resize(value.toInt(0, kLargestExtent), height());
    } else if (property == "ClientHeight") {
        resize(width(), value.toInt(0, kLargestExtent));
    } else if (property == "Left") {
        // Unlike TControl, which moves its widget at once, a window only records the coordinate;
        // load decides whether to use it.
        designedPosition_.setX(value.toInt());
    } else if (property == "Top") {
        designedPosition_.setY(value.toInt());
    } else if (property == "Position") {
        position_ = value.toEnum(kPositionNames);
    } else if (property == "Color") {
        SetColor(value.toColor());
    } else if (property.starts_with("Font.")) {
        // 5 is the length of "Font.", so "Font.Height" arrives as "Height".
        return setFontProperty(property.substr(5), value);
    } else if (property == "PixelsPerInch") {
        // Sizes are logical pixels; Qt scales them for the screen. A description drawn at
        // another density would need scaling we do not do, so it is refused.
        pixelsPerInch_ = value.toInt(kDesignPixelsPerInch, kDesignPixelsPerInch);
    } else if (property == "TextHeight") {
        textHeight_ = value.toInt(0, kLargestExtent);
    } else if (property == "OldCreateOrder") {
        oldCreateOrder_ = value.toBool();
    } else if (property == "Width" || property == "Height") {
        return false;  // a window is sized by its client area
    } else {
        return TControl::SetLayoutProperty(property, value);
    }
    return true;
}

// Changes a copy of the current font and sets it at the end, so each property keeps what earlier
// ones set. A refused value throws before the window's font is touched.
bool TForm::setFontProperty(std::string_view property, const LayoutValue& value) {
    QFont font = this->font();
    if (property == "Name") {
        if (value.text().empty()) {
            throw LayoutValueError{};
        }
        font.setFamilies({value.toText()});
    } else if (property == "Height") {
        // Negative: the height of the characters in pixels. Positive: the height of the whole
        // character cell, from which the characters' share is worked out.
        const int height = value.toInt(-kLargestExtent, kLargestExtent);
        if (height == 0) {
            throw LayoutValueError{};
        }
        if (height < 0) {
            font.setPixelSize(-height);
        } else {
            // Measures the font at 100 pixels to learn the ratio of cell to characters. If ascent
            // and descent add up to 125 there, a height of 25 gives 25 * 100 / 125 = 20 pixels.
            // The result is at least 1 because Qt refuses a pixel size of 0. The family is the one
            // in force at this point.
            QFont probe = font;
            probe.setPixelSize(100);
            const QFontMetricsF metrics(probe);
            font.setPixelSize(std::max(
                1, static_cast<int>(
                       std::lround(height * 100 / (metrics.ascent() + metrics.descent())))));
        }
    } else if (property == "Color") {
        // The text colour belongs to the palette, not to QFont, so this branch returns without
        // setting a font.
        fontColor_ = value.toColor();
        applyPalette();
        return true;
    } else if (property == "Charset") {
        if (value.text() != "DEFAULT_CHARSET") {
            throw LayoutValueError{};
        }
        return true;  // Qt picks glyphs for every script by itself
    } else if (property == "Style") {
        // The set replaces the whole style: a flag it does not contain is switched off, and an
        // empty set clears all four.
        const auto style = value.toSet(kFontStyleNames);
        font.setBold(style.contains(FontStyle::fsBold));
        font.setItalic(style.contains(FontStyle::fsItalic));
        font.setUnderline(style.contains(FontStyle::fsUnderline));
        font.setStrikeOut(style.contains(FontStyle::fsStrikeOut));
    } else {
        return false;
    }
    setFont(font);
    return true;
}

void TForm::SetColor(TColor color) {
    color_ = color;
    applyPalette();
}

// Qt tells only windows that the application's palette or theme changed, and re-resolves only
// the colours no widget pinned; every colour we set is pinned, so each control sets its system
// colours again.
bool TForm::event(QEvent* event) {
    // Qt's own handling comes first, so that the colours set below are applied on top of it.
    // Setting a palette on the window sends PaletteChange, which is not one of the two types
    // tested here, so this does not call itself again.
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        SystemColorsChanged();
    }
    return result;
}

void TForm::SystemColorsChanged() {
    applyPalette();
    for (TComponent* component : Components()) {
        // Owned components without a widget, such as a gesture manager, have no colours and are
        // passed over.
        if (auto* control = dynamic_cast<TControl*>(component)) {
            control->SystemColorsChanged();
        }
    }
}

// Starts from the current palette and replaces two roles, leaving the others as they are. The
// colours are converted again on each call, which lets SystemColorsChanged refresh them by calling
// this.
void TForm::applyPalette() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color_));
    palette.setColor(QPalette::WindowText, toQColor(fontColor_));
    setPalette(palette);
    setAutoFillBackground(true);
}

// Controls whose TabOrder is still -1 stay out of the chain. Equal numbers keep their creation
// order, because the sort is stable and Components() lists the oldest first.
void TForm::applyTabOrder() {
    std::vector<TControl*> controls;
    for (TComponent* component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component);
            control && control->TabOrder() >= 0) {
            controls.push_back(control);
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    // Qt links widgets in pairs: orders 2, 0 and 1 become the links 0 to 1 and 1 to 2. With fewer
    // than two controls nothing is linked.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(&controls[i - 1]->Widget(), &controls[i]->Widget());
    }
}

TComponent* TForm::FindLayoutComponent(std::string_view name) const {
    return FindComponent(text(name));
}

// The returned event holds the form's address and a copy of the function pointer, so it must not
// be raised after the form is gone. An unknown name gives an empty event.
TGestureEvent TForm::GestureHandler(std::string_view name) const {
    for (const PublishedGestureHandler& handler : handlers_) {
        if (handler.name == name) {
            auto* form = const_cast<TForm*>(this);
            return
                [form, call = handler.call](TObject* sender, const TGestureEventInfo& info,
                                            bool& handled) { call(*form, sender, info, handled); };
        }
    }
    return {};
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The base class runs first, so its verdict on the event is known. Closing any window other
    // than the main form leaves the program running.
    if (event->isAccepted() && Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    }
}
