// SPDX-License-Identifier: MIT
// End to end under Wayland: the real program runs as a Wayland client of a small compositor
// made here on Qt's compositor library, which plays the seat. Its pointer draws the circle of
// the main window's stroke table and its touch screen pinches on the panel, as a compositor
// hands the events of real devices on to the window under them; the window's colour is read
// from the buffers the program hands over, the log through the clipboard (click into it, select
// all, copy: the program's copy reaches this compositor as the selection), and the window is
// closed as a shell closes it. The program must then exit with 0.
//
// Covers what the program does as a native Wayland client: the xdg-shell window, pointer and
// touch input from a seat, shared-memory buffers, the clipboard. Not covered: the program's
// own window decorations (turned off, so the surface is the client area) and the rendering of
// any real compositor.
//
// usage: wayland_e2e PATH-TO-gesturescope SCREENSHOT.png   (QT_QPA_PLATFORM=offscreen)
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWaylandBufferRef>
#include <QWaylandCompositor>
#include <QWaylandOutput>
#include <QWaylandSeat>
#include <QWaylandSurface>
#include <QWaylandView>
#include <QWaylandXdgShell>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/components/to_qcolor.h"
#include "tests/support/main_window_strokes.h"

namespace {

const QSize kWindow(792, 476);
const QPoint kPanel(24, 24);
const QRect kMemo(576, 24, 193, 433);

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs the event loop for `ms`. A loop that really waits, because the compositor sends what
// it has queued for its clients only when the loop is about to block.
void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds, or fails after `ms` naming `what`.
void waitFor(const char* what, const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) {
            throw Failure(std::string("timed out waiting for ") + what);
        }
        pause(10);
    }
}

// A compositor that keeps what a client copies, as a desktop's clipboard does.
class ClipboardCompositor : public QWaylandCompositor {
public:
    QString selection;

protected:
    void retainedSelectionReceived(QMimeData* data) override { selection = data->text(); }
};

// The compositor with one output, the xdg shell and a seat with pointer, keyboard and touch.
// Keeps the program's latest frame and lets the program draw the next one at once.
class Compositor : public QObject {
public:
    Compositor() {
        compositor_.setSocketName("gesturescope-e2e");
        compositor_.setRetainedSelectionEnabled(true);
        window_.resize(1280, 800);
        output_ = std::make_unique<QWaylandOutput>(&compositor_, &window_);
        output_->addMode(QWaylandOutputMode(QSize(1280, 800), 60000), true);
        output_->setCurrentMode(QWaylandOutputMode(QSize(1280, 800), 60000));
        view_.setOutput(output_.get());
        connect(&shell_, &QWaylandXdgShell::toplevelCreated, this,
                [this](QWaylandXdgToplevel* toplevel, QWaylandXdgSurface* xdgSurface) {
                    toplevel_ = toplevel;
                    surface_ = xdgSurface->surface();
                    view_.setSurface(surface_);
                    connect(surface_, &QWaylandSurface::damaged, this, [this] { takeFrame(); });
                    toplevel->sendConfigure(QSize(0, 0), QList<QWaylandXdgToplevel::State>{
                                                             QWaylandXdgToplevel::ActivatedState});
                });
        compositor_.create();
        shell_.initialize();
    }

    [[nodiscard]] QByteArray socketName() const { return compositor_.socketName(); }
    [[nodiscard]] QWaylandSurface* surface() const { return surface_; }
    [[nodiscard]] QWaylandXdgToplevel* toplevel() const { return toplevel_; }
    [[nodiscard]] const QImage& frame() const { return frame_; }
    [[nodiscard]] QWaylandSeat& seat() const { return *compositor_.defaultSeat(); }
    [[nodiscard]] const QString& selection() const { return compositor_.selection; }
    void clearSelection() { compositor_.selection.clear(); }

    // The seat's pointer: moves to, presses and releases at points of the surface.
    void pointerTo(QPointF at) { seat().sendMouseMoveEvent(&view_, at, at); }
    void click(QPointF at) {
        pointerTo(at);
        seat().sendMousePressEvent(Qt::LeftButton);
        seat().sendMouseReleaseEvent(Qt::LeftButton);
    }

private:
    void takeFrame() {
        view_.advance();
        const QWaylandBufferRef buffer = view_.currentBuffer();
        if (buffer.hasBuffer() && buffer.isSharedMemory()) {
            frame_ = buffer.image().copy();
        }
        surface_->frameStarted();
        surface_->sendFrameCallbacks();
    }

    QWindow window_;
    ClipboardCompositor compositor_;
    QWaylandXdgShell shell_{&compositor_};
    std::unique_ptr<QWaylandOutput> output_;
    QWaylandView view_;
    QWaylandXdgToplevel* toplevel_ = nullptr;
    QWaylandSurface* surface_ = nullptr;
    QImage frame_;
};

QColor pixel(const Compositor& c, QPoint at) {
    return c.frame().isNull() ? QColor() : c.frame().pixelColor(at);
}

void expectColour(Compositor& c, const QString& after, QColor want) {
    try {
        waitFor(
            "the window's colour",
            [&] {
                return pixel(c, {5, 5}) == want;
            },
            5000);
    } catch (const Failure&) {
        throw Failure(QStringLiteral("after the %1 the window is %2, not %3")
                          .arg(after, pixel(c, {5, 5}).name(), want.name())
                          .toStdString());
    }
    if (pixel(c, kPanel + QPoint(10, 10)) != QColor(0xC0, 0xC0, 0xC0)) {
        throw Failure(("after the " + after + " the panel is no longer silver").toStdString());
    }
    std::printf("wayland e2e: %s -> colour %s ok\n", qPrintable(after), qPrintable(want.name()));
}

// The log as a user gets it: click into it, select all, copy.
QStringList readLog(Compositor& c) {
    c.clearSelection();
    c.click(QPointF(kMemo.center()));
    c.seat().setKeyboardFocus(c.surface());
    pause(100);
    // Whole key events, so the seat tells the program Ctrl is held with each key.
    const auto key = [&](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, code, modifiers);
        c.seat().sendFullKeyEvent(&event);
        pause(20);
    };
    key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    for (int code : {Qt::Key_A, Qt::Key_C}) {
        key(QEvent::KeyPress, code, Qt::ControlModifier);
        key(QEvent::KeyRelease, code, Qt::ControlModifier);
    }
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    waitFor("the copied log", [&] { return !c.selection().isEmpty(); });
    return c.selection().split(u'\n');
}

QStringList reportLines(const QString& identifier, int number, QPoint at) {
    return {identifier + QStringLiteral(" Gesture ID = ") + QString::number(number),
            QStringLiteral("x = %1   y = %2   angle = 0").arg(at.x()).arg(at.y()),
            QStringLiteral(" ")};
}

void run(const QString& program, const QString& screenshot) {
    Compositor compositor;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(compositor.socketName()));
    // The surface is then the window's client area, placed where the layout says.
    env.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    env.remove(QStringLiteral("DISPLAY"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    if (!app.waitForStarted()) {
        throw Failure("the program did not start");
    }

    waitFor("the window to be drawn", [&] {
        return compositor.frame().size() == kWindow &&
               pixel(compositor, kPanel + QPoint(10, 10)) == QColor(0xC0, 0xC0, 0xC0);
    });
    std::printf("wayland e2e: window %dx%d mapped and drawn\n", kWindow.width(), kWindow.height());

    // The pointer draws the circle on the panel.
    const strokes::MainWindowStroke circle = strokes::mainWindowStroke(u"circle");
    compositor.pointerTo(QPointF(kPanel + circle.points.front()));
    compositor.seat().sendMousePressEvent(Qt::LeftButton);
    for (const QPoint& p : circle.points) {
        compositor.pointerTo(QPointF(kPanel + p));
        pause(5);
    }
    compositor.seat().sendMouseReleaseEvent(Qt::LeftButton);
    expectColour(compositor, QStringLiteral("circle"), toQColor(circle.expected->color));
    QStringList expected =
        reportLines(circle.expected->identifier, circle.expected->number, circle.points.front());

    // Two fingers of the seat's touch screen spread apart on the panel.
    const QPoint centre(264, 216);
    QWaylandSurface* surface = compositor.surface();
    for (int half = 40; half <= 120; half += 5) {
        const QPointF a(kPanel + centre - QPoint(half, 0));
        const QPointF b(kPanel + centre + QPoint(half, 0));
        if (half == 40) {
            compositor.seat().sendTouchPointPressed(surface, 0, a);
            compositor.seat().sendTouchPointPressed(surface, 1, b);
        } else {
            compositor.seat().sendTouchPointMoved(surface, 0, a);
            compositor.seat().sendTouchPointMoved(surface, 1, b);
        }
        compositor.seat().sendTouchFrameEvent(surface->client());
        pause(10);
    }
    compositor.seat().sendTouchPointReleased(surface, 0, QPointF(kPanel + centre - QPoint(120, 0)));
    compositor.seat().sendTouchPointReleased(surface, 1, QPointF(kPanel + centre + QPoint(120, 0)));
    compositor.seat().sendTouchFrameEvent(surface->client());
    expectColour(compositor, QStringLiteral("pinch"), toQColor(clBlue));
    expected += reportLines(QStringLiteral("igZoom"), 259, centre);

    // The zoom's lines come with its end: the frame that shows them, then the picture.
    pause(300);
    if (!compositor.frame().save(screenshot)) {
        throw Failure("cannot write the screenshot");
    }
    std::printf("wayland e2e: screenshot of the window in %s\n", qPrintable(screenshot));

    const QStringList lines = readLog(compositor);
    for (const QString& line : lines) {
        std::printf("wayland e2e: log '%s'\n", qPrintable(line));
    }
    if (lines != expected) {
        throw Failure(("the log is not " + expected.join(u'|')).toStdString());
    }
    std::printf("wayland e2e: log has the %lld expected lines\n",
                static_cast<long long>(expected.size()));

    compositor.toplevel()->sendClose();
    waitFor("the program to end", [&] { return app.state() == QProcess::NotRunning; });
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
        throw Failure("the program did not exit with 0");
    }
    std::printf("wayland e2e: closed by the shell, exit code 0\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The compositor's socket goes into a runtime folder of this run's own.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: wayland_e2e PATH-TO-gesturescope SCREENSHOT.png\n");
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "wayland e2e: FAILED: %s\n", failure.what());
        return 1;
    }
    return 0;
}
