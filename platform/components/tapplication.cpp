// SPDX-License-Identifier: MIT
#include "platform/components/tapplication.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "platform/services/guarded_application.h"
#include "platform/services/startup_window_state.h"

TApplication* Application = nullptr;

TApplication::TApplication(QString name, QString version)
    : name_(std::move(name)), version_(std::move(version)) {
    Application = this;
}

TApplication::~TApplication() {
    // Windows first, then the Qt application they need.
    while (!forms_.empty()) {
        delete forms_.back().data();
        forms_.pop_back();
    }
    ownQtApplication_.reset();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    if (!name_.isEmpty()) {
        QCoreApplication::setApplicationName(name_);
    }
    if (!version_.isEmpty()) {
        QCoreApplication::setApplicationVersion(version_);
    }
    if (QCoreApplication::instance() == nullptr) {
        ownQtApplication_ = std::make_unique<GuardedApplication>(argc_, argv_);
    }
    // Only the main window ends the program; a message box closing last must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every pointer position is part of a stroke's shape. Merging the moves that queue up while
    // the window is busy (painting the ink, laying out the log) would cut a quick circle into a
    // few chords, so moves reach the panel one by one, as they came.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}

void TApplication::Run() {
    if (mainForm_ == nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    switch (startupWindowState()) {
        case Qt::WindowMinimized:
            mainForm_->showMinimized();
            break;
        case Qt::WindowMaximized:
            mainForm_->showMaximized();
            break;
        default:
            mainForm_->show();
            break;
    }
    QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::ShowException(const Exception& exception) {
    Present(TMessageKind::Exception, exception.Message());
}

void TApplication::Present(TMessageKind kind, const QString& text) {
    if (presenter_) {
        presenter_(kind, text);
    } else {
        presentInMessageBox(kind, text);
    }
}

void TApplication::SetMessagePresenter(TMessagePresenter presenter) {
    presenter_ = std::move(presenter);
}

void presentInMessageBox(TMessageKind kind, const QString& text) {
    QMessageBox box(kind == TMessageKind::Exception ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}
