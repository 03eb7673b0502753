// SPDX-License-Identifier: MIT
// The application object: owns the windows, runs the event loop and shows what went wrong.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/components/tform.h"
#include "platform/services/exception.h"

class QApplication;

enum class TMessageKind { Message, Exception };

// Shows one text to the user and returns when the user has seen it. The default is a modal
// message box with an OK button; tests put a recorder in its place.
using TMessagePresenter = std::function<void(TMessageKind kind, const QString& text)>;

class TApplication {
public:
    // `name` and `version` identify the program to the desktop.
    explicit TApplication(QString name = {}, QString version = {});
    // Destroys the windows it owns, newest first, then the Qt application it made.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares the Qt application, once; an instance that already exists is used as it is.
    void Initialize();

    // Qt gives every top-level window its own taskbar button, so the main window owns its
    // button whichever way this is set.
    bool MainFormOnTaskBar = false;

    // Creates a window owned by this object and stores it in `reference`; the first window
    // created becomes the main window. A failure leaves `reference` as it was.
    template <class Form>
    void CreateForm(Form*& reference) {
        static_assert(std::is_base_of_v<TForm, Form>);
        auto* form = new Form(this);
        reference = form;
        if (mainForm_ == nullptr) {
            mainForm_ = form;
        }
    }

    // Takes a window into this object's care; a window's constructor calls it for its owner.
    void AdoptForm(TForm& form) { forms_.emplace_back(&form); }

    // Shows the main window (minimised or maximised when the program was started that way) and
    // processes events until Terminate, which closing the main window calls.
    void Run();
    void Terminate();

    [[nodiscard]] TForm* MainForm() const { return mainForm_; }

    void ShowException(const Exception& exception);
    void Present(TMessageKind kind, const QString& text);
    void SetMessagePresenter(TMessagePresenter presenter);

private:
    QString name_;
    QString version_;
    std::unique_ptr<QApplication> ownQtApplication_;
    // Windows destroyed elsewhere drop out of these by themselves.
    std::vector<QPointer<TForm>> forms_;
    QPointer<TForm> mainForm_;
    TMessagePresenter presenter_;
    // QApplication keeps references to these for its whole life.
    int argc_ = 1;
    char programName_[13] = "gesturescope";
    char* argv_[2] = {programName_, nullptr};
};

// The application object of the running program; set while a TApplication exists.
extern TApplication* Application;

// The modal message box every presenter falls back to.
void presentInMessageBox(TMessageKind kind, const QString& text);
