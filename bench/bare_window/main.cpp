// SPDX-License-Identifier: MIT
// The toolkit's floor: a window with the same widgets, sizes, texts and colours as
// gesturescope's main window and no logic at all. The start-up comparison measures the program
// against this, so it builds the window the way the program does: the panel draws its caption
// itself (no label widget), the window fills its background from its palette, the log keeps
// the desktop's window colour, and the panel takes touch input.
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

class CaptionPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, QStringLiteral("Panel1"));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(792, 476);
    QFont font = window.font();
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setPixelSize(11);
    window.setFont(font);
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    window.setPalette(windowPalette);
    window.setAutoFillBackground(true);

    auto* panel = new CaptionPanel(&window);
    panel->setGeometry(24, 24, 529, 433);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAttribute(Qt::WA_AcceptTouchEvents);
    panel->setAutoFillBackground(true);
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(panelPalette);

    auto* memo = new QPlainTextEdit(&window);
    QPalette memoPalette = memo->palette();
    memoPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    memo->setPalette(memoPalette);
    memo->setGeometry(576, 24, 193, 433);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    window.show();
    return app.exec();
}
