// SPDX-License-Identifier: MIT
// Building a window from its layout description: the values it applies and the faults it names.
#include <QApplication>
#include <QByteArray>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "platform/components/to_qcolor.h"
#include "platform/components/tapplication.h"
#include "surface_form.h"
#include "tests/support/guarded_test_main.h"

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void setLayoutValue(std::vector<LayoutProperty>& properties, std::string_view name,
                    std::string_view value) {
    for (LayoutProperty& p : properties) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    properties.push_back({name, value});
}

// The surface without its handler, for a window class that publishes none.
LayoutDescription surfaceLayoutWithoutHandler() {
    LayoutDescription layout = surfaceLayout();
    std::erase_if(layout.components.front().properties,
                  [](const LayoutProperty& p) { return p.name == "OnGesture"; });
    return layout;
}

class TMissingFieldForm : public TForm {
public:
    explicit TMissingFieldForm(TComponent* owner)
        : TForm(owner, surfaceLayoutWithoutHandler(), {}) {}
    TPanel* Missing = Published<TPanel>("Log");  // Log is a memo, not a panel
};

}  // namespace

class TFormTest : public QObject {
    Q_OBJECT

private slots:
    void faultInLayoutNamesComponentAndProperty_data();
    void faultInLayoutNamesComponentAndProperty();
    void publishedFieldOfWrongClassFails();
    void appliesWindowAndControlProperties();
    void systemColourFollowsPalette();
    void controlsFollowAPaletteChangeInTheirSystemColoursOnly();
    void destroyingWindowDestroysItsComponents();
};

void TFormTest::faultInLayoutNamesComponentAndProperty_data() {
    QTest::addColumn<QByteArray>("component");  // empty: the window itself
    QTest::addColumn<QByteArray>("className");  // empty: keep
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* tag, QByteArray component, QByteArray className,
                        QByteArray property, QByteArray value, QString message) {
        QTest::newRow(tag) << component << className << property << value << message;
    };
    row("unknown class", "Pad", "TPannel", "", "",
        "Surface.Pad: unknown component class \"TPannel\"");
    row("unknown property", "Pad", "", "Colour", "clRed", "Surface.Pad.Colour: no such property");
    row("unknown touch property", "Pad", "", "Touch.Gestures", "[]",
        "Surface.Pad.Touch.Gestures: no such property");
    row("not a number", "Pad", "", "Left", "24px", "Surface.Pad.Left: invalid value \"24px\"");
    row("negative width", "Pad", "", "Width", "-5", "Surface.Pad.Width: invalid value \"-5\"");
    row("unknown colour", "Pad", "", "Color", "clSilverish",
        "Surface.Pad.Color: invalid value \"clSilverish\"");
    row("unknown set member", "Pad", "", "Touch.InteractiveGestures", "[igZoom, igSpin]",
        "Surface.Pad.Touch.InteractiveGestures: invalid value \"[igZoom, igSpin]\"");
    row("set without brackets", "Pad", "", "Touch.InteractiveGestures", "igZoom",
        "Surface.Pad.Touch.InteractiveGestures: invalid value \"igZoom\"");
    row("missing component", "Pad", "", "Touch.GestureManager", "Gestures2",
        "Surface.Pad.Touch.GestureManager: invalid value \"Gestures2\"");
    row("component of wrong class", "Pad", "", "Touch.GestureManager", "Log",
        "Surface.Pad.Touch.GestureManager: invalid value \"Log\"");
    row("unknown handler", "Pad", "", "OnGesture", "PadGestures",
        "Surface.Pad.OnGesture: invalid value \"PadGestures\"");
    row("not a boolean", "Pad", "", "ParentBackground", "Yes",
        "Surface.Pad.ParentBackground: invalid value \"Yes\"");
    row("unknown gesture", "Gestures", "", "GestureData", "Pad: sgiRight, sgiSpiral",
        "Surface.Gestures.GestureData: invalid value \"Pad: sgiRight, sgiSpiral\"");
    row("gesture twice", "Gestures", "", "GestureData", "Pad: sgiRight, sgiRight",
        "Surface.Gestures.GestureData: invalid value \"Pad: sgiRight, sgiRight\"");
    row("gestures for a non-control", "Gestures", "", "GestureData", "Gestures: sgiRight",
        "Surface.Gestures.GestureData: invalid value \"Gestures: sgiRight\"");
    row("unknown scroll style", "Log", "", "ScrollBars", "ssDiagonal",
        "Surface.Log.ScrollBars: invalid value \"ssDiagonal\"");
    row("window size", "", "", "ClientWidth", "wide",
        "Surface.ClientWidth: invalid value \"wide\"");
    row("font height zero", "", "", "Font.Height", "0", "Surface.Font.Height: invalid value \"0\"");
    row("unknown font style", "", "", "Font.Style", "[fsShadow]",
        "Surface.Font.Style: invalid value \"[fsShadow]\"");
    row("other density", "", "", "PixelsPerInch", "120",
        "Surface.PixelsPerInch: invalid value \"120\"");
    row("unknown window property", "", "", "Opacity", "1", "Surface.Opacity: no such property");
}

void TFormTest::faultInLayoutNamesComponentAndProperty() {
    QFETCH(QByteArray, component);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);

    LayoutDescription layout = surfaceLayout();
    std::vector<LayoutProperty>* properties = &layout.properties;
    for (LayoutComponent& c : layout.components) {
        if (c.name == view(component)) {
            properties = &c.properties;
            if (!className.isEmpty()) {
                c.className = view(className);
            }
        }
    }
    if (!property.isEmpty()) {
        setLayoutValue(*properties, view(property), view(value));
    }

    TApplication owner;
    try {
        TSurface form(&owner, layout);
        QFAIL("the window was built");
    } catch (const Exception& e) {
        QCOMPARE(e.Message(), message);
    }
    // Nothing of the half-built window is left behind.
    QVERIFY(owner.Components().empty());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TFormTest::publishedFieldOfWrongClassFails() {
    TApplication owner;
    try {
        TMissingFieldForm form(&owner);
        QFAIL("the window was built");
    } catch (const Exception& e) {
        QCOMPARE(e.Message(), QStringLiteral("Surface.Log: the layout creates no TPanel"));
    }
    QVERIFY(owner.Components().empty());
}

void TFormTest::appliesWindowAndControlProperties() {
    LayoutDescription layout = surfaceLayout();
    setLayoutValue(layout.properties, "Font.Height", "-15");
    setLayoutValue(layout.properties, "Font.Style", "[fsBold, fsItalic]");
    setLayoutValue(layout.properties, "Color", "clRed");
    setLayoutValue(layout.properties, "Left", "33");
    setLayoutValue(layout.properties, "Top", "44");
    setLayoutValue(layout.properties, "Position", "poDesigned");
    TSurface form(nullptr, layout);

    QCOMPARE(form.Caption(), QStringLiteral("Surface"));
    QCOMPARE(form.size(), QSize(500, 400));
    QCOMPARE(form.pos(), QPoint(33, 44));
    QCOMPARE(form.font().pixelSize(), 15);
    QVERIFY(form.font().bold() && form.font().italic());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(255, 0, 0));

    auto* pad = form.findChild<TPanel*>(QStringLiteral("Pad"));
    QVERIFY(pad != nullptr);
    QCOMPARE(pad->geometry(), QRect(10, 20, 380, 360));
    QCOMPARE(pad->Caption(), QStringLiteral("Pad"));
    QCOMPARE(pad->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(pad->autoFillBackground());
    // The controls take the window's font.
    QCOMPARE(pad->font().pixelSize(), 15);
}

void TFormTest::systemColourFollowsPalette() {
    TSurface form(nullptr, surfaceLayout());
    form.SetColor(clBtnFace);
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(toQColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(toQColor(clGreen), QColor(0, 0x80, 0));
    QCOMPARE(toQColor(clAqua), QColor(0, 0xFF, 0xFF));
}

void TFormTest::controlsFollowAPaletteChangeInTheirSystemColoursOnly() {
    const QPalette desktop = QApplication::palette();
    LayoutDescription layout = surfaceLayout();
    setLayoutValue(layout.properties, "Color", "clRed");
    setLayoutValue(layout.properties, "Font.Color", "clWindowText");
    setLayoutValue(layout.components.front().properties, "Color", "clBtnFace");
    TSurface form(nullptr, layout);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* pad = form.findChild<TPanel*>(QStringLiteral("Pad"));

    QPalette changed = desktop;
    changed.setColor(QPalette::Button, QColor(0x30, 0x34, 0x38));
    changed.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(changed);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });

    QTRY_COMPARE(pad->palette().color(QPalette::Window), QColor(0x30, 0x34, 0x38));
    QTRY_COMPARE(form.palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xFF, 0, 0));
    QCOMPARE(pad->grab().toImage().pixelColor(10, 10), QColor(0x30, 0x34, 0x38));
}

void TFormTest::destroyingWindowDestroysItsComponents() {
    TApplication owner;
    auto* form = new TSurface(&owner, surfaceLayout());
    QPointer<QWidget> pad = form->findChild<TPanel*>(QStringLiteral("Pad"));
    QCOMPARE(owner.Components().size(), std::size_t{1});
    QCOMPARE(form->Components().size(), std::size_t{3});
    delete form;
    QVERIFY(pad.isNull());
    QVERIFY(owner.Components().empty());
}

GS_GUARDED_TEST_MAIN(TFormTest)
#include "tform_test.moc"
