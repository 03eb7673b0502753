// SPDX-License-Identifier: MIT
// The toolkit's floor: a window with the same widgets, sizes and texts as gesturescope's main
// window and no logic at all. The start-up comparison measures the program against this.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(792, 476);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    window.setFont(font);

    auto* panel = new QFrame(&window);
    panel->setGeometry(24, 24, 529, 433);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(palette);
    auto* caption = new QLabel(QStringLiteral("Panel1"), panel);
    caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(caption);

    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(576, 24, 193, 433);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    window.show();
    return app.exec();
}
