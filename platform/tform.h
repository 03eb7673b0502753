// SPDX-License-Identifier: MIT
// A top-level window built from its layout description: the base constructor creates the
// components the description names, gives them their properties and binds their events to the
// handlers the window publishes. A fault in the description throws an Exception naming the
// component and the property.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "platform/colors.h"
#include "platform/gesture_event_info.h"
#include "platform/layout_description.h"
#include "platform/layout_value.h"
#include "platform/services/exception.h"
#include "platform/tcontrol.h"

class TForm;

// A gesture handler a window publishes, found by its name from the layout description.
struct PublishedGestureHandler {
    std::string_view name;
    void (*call)(TForm& form, TObject* sender, const TGestureEventInfo& info, bool& handled);
};

template <class Form, void (Form::*Handler)(TObject*, const TGestureEventInfo&, bool&)>
constexpr PublishedGestureHandler publishGestureHandler(std::string_view name) {
    return {name, [](TForm& form, TObject* sender, const TGestureEventInfo& info, bool& handled) {
                (static_cast<Form&>(form).*Handler)(sender, info, handled);
            }};
}

enum class TPosition { poDefaultPosOnly, poDesigned };

class TForm : public QWidget, public TControl, private LayoutContext {
    Q_OBJECT

public:
    TForm(TComponent* owner, const LayoutDescription& layout,
          std::span<const PublishedGestureHandler> handlers);
    ~TForm() override;

    QWidget& Widget() override { return *this; }

    [[nodiscard]] QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    [[nodiscard]] int ClientWidth() const { return width(); }
    [[nodiscard]] int ClientHeight() const { return height(); }
    [[nodiscard]] TColor Color() const { return color_; }
    void SetColor(TColor color);
    [[nodiscard]] TColor FontColor() const { return fontColor_; }
    [[nodiscard]] TPosition Position() const { return position_; }

    bool SetLayoutProperty(std::string_view property, const LayoutValue& value) override;
    void SystemColorsChanged() override;

protected:
    // The component the layout description created under that name, as the class a published
    // field expects; throws when there is none of that class.
    template <class T>
    T* Published(std::string_view name) const {
        auto* component = dynamic_cast<T*>(FindLayoutComponent(name));
        if (component == nullptr) {
            throw Exception(
                Name() + u'.' + QString::fromUtf8(name.data(), qsizetype(name.size())) +
                QStringLiteral(": the layout creates no ") +
                QString::fromUtf8(T::kClassName.data(), qsizetype(T::kClassName.size())));
        }
        return component;
    }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TComponent* FindLayoutComponent(std::string_view name) const override;
    TGestureEvent GestureHandler(std::string_view name) const override;

    void load(const LayoutDescription& layout);
    void applyProperties(TComponent& component, const QString& path,
                         const std::vector<LayoutProperty>& properties);
    bool setFontProperty(std::string_view property, const LayoutValue& value);
    void applyTabOrder();
    void applyPalette();

    std::span<const PublishedGestureHandler> handlers_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    TPosition position_ = TPosition::poDefaultPosOnly;
    QPoint designedPosition_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    bool oldCreateOrder_ = false;
};
