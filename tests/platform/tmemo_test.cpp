// SPDX-License-Identifier: MIT
// The memo's lines: appending, where the view stays while lines arrive, and what the user's
// undo takes back.
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "surface_form.h"
#include "tests/support/guarded_test_main.h"

// Drives the memo of a real, visible window, both as the program does through Lines and as a user
// does through scroll bar, cursor and keyboard. QtTest calls init and cleanup around each test, or
// each data row, so every one begins with an empty memo. Results are read from the line count, the
// plain text, the scroll bar and the undo state.
class TMemoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appendAddsLinesAtTheEnd();
    void viewFollowsNewLinesWhenAtTheEnd();
    void viewStaysWhereTheUserScrolled();
    void appendLeavesTheUsersCursorAlone();
    void undoTakesBackOnlyWhatTheUserTyped_data();
    void undoTakesBackOnlyWhatTheUserTyped();

private:
    // Looked up by name on each call, so no pointer outlives the window. It needs the form that
    // init creates.
    TMemo& log() const { return *form_->findChild<TMemo*>(QStringLiteral("Log")); }
    QScrollBar& bar() const { return *log().verticalScrollBar(); }
    void appendNumbered(int count) {
        for (int i = 0; i < count; ++i) {
            log().Lines->Append(QStringLiteral("line %1").arg(log().Lines->Count()));
        }
    }

    std::unique_ptr<TSurface> form_;
};

void TMemoTest::init() {
    form_ = std::make_unique<TSurface>(nullptr);
    log().SetScrollBars(TScrollStyle::ssVertical);
    form_->show();
    // The window must be on screen before scroll positions and key presses mean anything. A
    // failure here makes QtTest skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TMemoTest::cleanup() {
    form_.reset();
}

void TMemoTest::appendAddsLinesAtTheEnd() {
    QCOMPARE(log().Lines->Count(), 0);
    log().Lines->Append(QStringLiteral("first"));
    log().Lines->Append(QStringLiteral(" "));
    log().Lines->Append(QStringLiteral("a line much longer than the memo is wide, so it wraps"));
    // Lines are counted as they were appended, not as they wrap on screen, and the line holding a
    // single space counts too.
    QCOMPARE(log().Lines->Count(), 3);
    QCOMPARE(log().toPlainText(),
             QStringLiteral("first\n \na line much longer than the memo is wide, so it wraps"));
    QCOMPARE((*log().Lines)[1], QStringLiteral(" "));
    log().Lines->Clear();
    // Qt's text document keeps one empty block even when cleared, so a bare block count would give
    // 1 here.
    QCOMPARE(log().Lines->Count(), 0);
}

void TMemoTest::viewFollowsNewLinesWhenAtTheEnd() {
    appendNumbered(200);
    // Without this check the next one would prove nothing: if all lines fitted, value and maximum
    // would both be 0.
    QVERIFY(bar().maximum() > 0);
    QCOMPARE(bar().value(), bar().maximum());
    appendNumbered(5);
    QCOMPARE(bar().value(), bar().maximum());
    QCOMPARE(log().Lines->Count(), 205);
}

void TMemoTest::viewStaysWhereTheUserScrolled() {
    appendNumbered(200);
    // Any position short of the end counts as the user reading earlier lines, which new lines must
    // not disturb.
    bar().setValue(10);
    appendNumbered(50);
    QCOMPARE(bar().value(), 10);
    QVERIFY(bar().maximum() > 10);
}

void TMemoTest::appendLeavesTheUsersCursorAlone() {
    log().Lines->Append(QStringLiteral("one"));
    log().Lines->Append(QStringLiteral("two"));
    QTextCursor cursor = log().textCursor();
    // Position 1 lies between the first two letters of "one". textCursor returns a copy, so the
    // moved cursor has to be set back on the memo.
    cursor.setPosition(1);
    log().setTextCursor(cursor);
    log().Lines->Append(QStringLiteral("three"));
    QCOMPARE(log().textCursor().position(), 1);
    QCOMPARE(log().toPlainText(), QStringLiteral("one\ntwo\nthree"));
}

void TMemoTest::undoTakesBackOnlyWhatTheUserTyped_data() {
    QTest::addColumn<QString>("typedAfterLines");
    QTest::addColumn<bool>("lineAfterTyping");
    QTest::addColumn<QString>("afterUndo");

    const QString lines = QStringLiteral("line 0\nline 1\nline 2");
    // With nothing typed, undo has nothing to take back, although the program has just written
    // three lines.
    QTest::newRow("lines only") << QString() << false << lines;
    QTest::newRow("typing after the lines") << QStringLiteral(" typed") << false << lines;
    // A line the program writes ends the user's history, as in a native edit control: what
    // was typed before it stays, and so do the lines.
    QTest::newRow("a line after the typing")
        << QStringLiteral(" typed") << true << lines + QStringLiteral(" typed\nline 3");
}

void TMemoTest::undoTakesBackOnlyWhatTheUserTyped() {
    QFETCH(QString, typedAfterLines);
    QFETCH(bool, lineAfterTyping);
    QFETCH(QString, afterUndo);

    appendNumbered(3);
    log().setFocus();
    log().moveCursor(QTextCursor::End);
    QTest::keyClicks(&log(), typedAfterLines);
    // Makes sure the keys arrived, since an undo test without typed text would pass for the wrong
    // reason. In the row without typing the suffix is empty and this holds anyway.
    QVERIFY(log().toPlainText().endsWith(typedAfterLines));
    if (lineAfterTyping) {
        appendNumbered(1);
    }
    // More presses than there were edits: none of them may reach the program's lines.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(&log(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(log().toPlainText(), afterUndo);
    // The context menu's Undo follows the same history.
    QVERIFY(!log().document()->isUndoAvailable());
}

GS_GUARDED_TEST_MAIN(TMemoTest)
#include "tmemo_test.moc"
