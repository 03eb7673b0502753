// SPDX-License-Identifier: MIT
// Build-time helper: draws the program's SVG icon as PNG images of the given sizes, so the
// program shows its window icon without loading Qt's SVG engine at start-up.
//   rasterise-icon ICON.svg OUT_PREFIX SIZE...   writes OUT_PREFIX-SIZE.png for each size
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    // No display at build time: the images are drawn in memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: rasterise-icon ICON.svg OUT_PREFIX SIZE...\n");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "rasterise-icon: not a size: %s\n", argv[i]);
            return 2;
        }
        // Drawn at each size from the outline, not scaled from one large image, so the small
        // sizes stay crisp.
        QImageReader reader(QString::fromLocal8Bit(argv[1]));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString out = QStringLiteral("%1-%2.png").arg(prefix).arg(size);
        if (image.isNull()) {
            std::fprintf(stderr, "rasterise-icon: %s: %s\n", argv[1],
                         qPrintable(reader.errorString()));
            return 1;
        }
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "rasterise-icon: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
