// SPDX-License-Identifier: MIT
// The program's main window for widget tests: an application object of its own, Form1 created
// and shown as start-up does, and both taken down again between test functions.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

#include "app/unit1.h"
#include "platform/components/tapplication.h"

class ShownForm1 {
public:
    // Creates and shows Form1; messages go to `presenter` instead of a modal box when one is
    // given. False when the window was not created or never shown.
    [[nodiscard]] bool open(TMessagePresenter presenter = {}) {
        application_ = std::make_unique<TApplication>();
        application_->Initialize();
        if (presenter) {
            application_->SetMessagePresenter(std::move(presenter));
        }
        Form1 = nullptr;
        application_->CreateForm(Form1);
        if (Form1 == nullptr) {
            return false;
        }
        Form1->show();
        return QTest::qWaitForWindowExposed(Form1);
    }

    // A popup left open or a release that never came would reach the next test function's
    // window, so both are dealt with before the window goes.
    void close() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (window() != nullptr) {
            QTest::mouseRelease(window(), Qt::LeftButton);
        }
        application_.reset();
        Form1 = nullptr;
    }

    [[nodiscard]] static QWindow* window() {
        return Form1 != nullptr ? Form1->windowHandle() : nullptr;
    }

private:
    std::unique_ptr<TApplication> application_;
};
